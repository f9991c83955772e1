#pragma once
// Places bombs on screws at level set-up and advances them once per move.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_ScrewController;
class QZ_ScrewBomb;

class QZ_BombManager : public InstanceOF<QZ_BombManager> {
public:
    ke::TemplateRef bombTemplate;
    ke::TemplateRef particle_bombBlast;
    std::vector<ke::Ref<QZ_ScrewBomb>> bombList;
    std::vector<ke::Ref<QZ_ScrewController>> screwsList;

    // A given list replaces the held one; null keeps it.
    void AssignBomb(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList);
    void Bomb_Tick();
    // The explosion effect at a world position.
    void BlastScrew(ke::Vec3 pos);

    static void Reflect(ke::TypeBuilder<QZ_BombManager>& t);
};

}  // namespace kelvorn
