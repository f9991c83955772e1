/*
 * Cuts the ordered screw list into groups of three and sets up one toolbox for each. Colours and
 * types must be assigned before CreateSets, because it goes straight on to read them for the
 * boxes.
 */
#include "game/board/QZ_ScrewSorter.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_ToolBoxManager.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_ScrewSorter);

void QZ_ScrewSorter::DifficultyEasy(ScrewList& screwList) { Easy(screwList); }
void QZ_ScrewSorter::DifficultyMedium(ScrewList& screwList) { Medium(screwList); }
void QZ_ScrewSorter::DifficultyHard(ScrewList& screwList) { Hard(screwList); }

void QZ_ScrewSorter::CreateSets(const ScrewList& tempScrewList) {
    setsForToolbox.clear();
    ScrewList current;
    for (const auto& s : tempScrewList) {
        current.push_back(s);
        if (current.size() == 3) {
            setsForToolbox.push_back(std::move(current));
            // A moved-from vector has no guaranteed content, so it is emptied before reuse.
            current.clear();
        }
    }
    // Seven screws give sets of 3, 3 and 1.
    if (!current.empty()) setsForToolbox.push_back(std::move(current));
    Output_ToolBoxSets();
}

void QZ_ScrewSorter::Output_ToolBoxSets() {
    QZ_ToolBoxManager* tbm = QZ_ToolBoxManager::instance.Get();
    if (!tbm) return;
    for (const auto& set : setsForToolbox) {
        int stars = 0;
        COLOR_TYPE color = COLOR_TYPE::Aqua;
        for (const auto& s : set)
            if (QZ_ScrewController* c = s.Get()) {
                if (c->_type == SCREW_TYPE::STAR) ++stars;
                // The last living screw decides the colour; this suits a whole set because
                // QZ_ScrewsManager colours the list in the same runs of three.
                color = c->_ColorType;
            }
        tbm->SetUpToolBox(static_cast<int>(set.size()), color, stars);
    }
    tbm->Reverse();
    if (tbm->toolBoxList.empty())
        ke::Log::Error("The level has no toolboxes: its template has no screw holes, or the toolbox templates are missing");
    tbm->SetActiveToolBox();
}

}  // namespace kelvorn
