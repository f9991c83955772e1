#pragma once
// Places ice blocks on screws at level set-up and advances them once per move.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_ScrewController;
class QZ_ScrewIce;

class QZ_IceManager : public InstanceOF<QZ_IceManager> {
public:
    ke::TemplateRef iceTemplate;
    std::vector<ke::Ref<QZ_ScrewIce>> iceList;
    std::vector<ke::Ref<QZ_ScrewController>> screwsList;

    // A given list replaces the held one; null keeps it.
    void AssignIce(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList);
    void Break_Ice();

    static void Reflect(ke::TypeBuilder<QZ_IceManager>& t);
};

}  // namespace kelvorn
