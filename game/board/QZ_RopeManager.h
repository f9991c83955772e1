#pragma once
// Ties pairs of screws of one layer with ropes at level set-up.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_ScrewController;
class QZ_ScrewRope;

class QZ_RopeManager : public InstanceOF<QZ_RopeManager> {
public:
    ke::TemplateRef ropeTemplate;
    std::vector<ke::Ref<QZ_ScrewRope>> ropesList;

    void AssignRopes(const std::vector<ke::Ref<QZ_ScrewController>>& screwsList);

    static void Reflect(ke::TypeBuilder<QZ_RopeManager>& t);
};

}  // namespace kelvorn
