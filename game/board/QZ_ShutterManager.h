#pragma once
// Places shutters on screws at level set-up and advances them once per move.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_ScrewController;
class QZ_ScrewShutter;

class QZ_ShutterManager : public InstanceOF<QZ_ShutterManager> {
public:
    ke::TemplateRef shutterTemplate;
    std::vector<ke::Ref<QZ_ScrewShutter>> shutterList;
    std::vector<ke::Ref<QZ_ScrewController>> screwsList;

    // A given list replaces the held one; null keeps it.
    void AssignShutters(const std::vector<ke::Ref<QZ_ScrewController>>* tempScrewList);
    void Toggle_Shutter();

    static void Reflect(ke::TypeBuilder<QZ_ShutterManager>& t);
};

}  // namespace kelvorn
