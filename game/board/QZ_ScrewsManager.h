#pragma once
// The level's screws: their order, colours, star screws, toolbox sets and
// obstacles. There is no randomness here: a level always comes out the same
// for the same level number and feature flags.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"
#include "game/core/QZ_DataManager.h"

namespace kelvorn {

class QZ_ScrewController;

class QZ_ScrewsManager : public InstanceOF<QZ_ScrewsManager> {
public:
    std::vector<ke::Ref<QZ_ScrewController>> screwsList;
    ke::TemplateRef screwTemplate;
    int totalScrewsCounter = 0;
    int totalUnscrewCounter = 0;
    int total_ropes = 0;
    int total_shutters = 0;
    int total_ice = 0;

    void ScrewsAdded();
    void SetScrewCovers();
    void ScrewActivation();
    void GiveScrewColors();
    // The colour of a position in the screw list.
    static COLOR_TYPE AssignColor(int counter);
    // Star screws sit at these positions once the pattern feature is on.
    static bool IsStarPosition(int position);

    static void Reflect(ke::TypeBuilder<QZ_ScrewsManager>& t);
};

}  // namespace kelvorn
