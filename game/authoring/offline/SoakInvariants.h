#pragma once
// What must hold on a board after every frame, however it is tapped: the
// long runs of the soak driver check it frame by frame, and a breach names
// the screw or place it is about.
//
// - every screw is in exactly one state: in its hole (or holeless on the
//   board, where a tap that found no destination leaves it), flying to one
//   booked place, placed in one occupied place, or stranded (waiting for a
//   free place);
// - no place holds two screws, and no screw is held by two places;
// - a booked place has its screw, and that screw is bound for it;
// - each toolbox's occupied places are the screws placed in it, and a box
//   marked full has every place occupied;
// - within one level load, once the first toolbox is in, no screw is made
//   and none is lost.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"

namespace kelvorn {

class QZ_ScrewController;
class QZ_ScrewsManager;

class BoardInvariants {
public:
    // Checks the board on the current engine. The first call that finds a
    // set-up board (its first toolbox in) takes its screws as the level's;
    // a new level load (another screws manager) starts a new census.
    // Returns one line per breach, empty when all holds.
    std::vector<std::string> Check();

    // Forgets the census, so the next check starts one.
    void Reset();

    // Screws counted at the start of the current load; 0 before one.
    int CensusSize() const { return static_cast<int>(census_.size()); }

private:
    ke::Ref<QZ_ScrewsManager> load_;
    std::vector<ke::Ref<QZ_ScrewController>> census_;
    std::unordered_set<const QZ_ScrewController*> counted_;
};

}  // namespace kelvorn
