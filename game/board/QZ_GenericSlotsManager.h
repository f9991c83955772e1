#pragma once
// The temporary row below the board: where screws no toolbox can take wait.
// A move that ends with every place of the row taken loses the level.
#include <mutex>
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/InstanceOF.h"

namespace kelvorn {

class QZ_Slot;
class QZ_SlotAd;
class QZ_ScrewController;

class QZ_GenericSlotsManager : public InstanceOF<QZ_GenericSlotsManager> {
public:
    std::vector<ke::Ref<QZ_Slot>> slotsList;
    std::vector<ke::Ref<QZ_Slot>> tempSlotList;
    std::vector<ke::Ref<QZ_Slot>> preSlots;
    ke::Ref<QZ_SlotAd> slotsAd;
    int occupiedCounter = 0;

    void UpdateCounter();
    void CleanSlots();
    bool Click_AddSlot();
    void Click_PreSlots();

    // A screw whose place was taken on arrival and that found no other: it
    // waits for the next free place instead of being lost to the level.
    void AddStranded(QZ_ScrewController* screw);
    const std::vector<ke::Ref<QZ_ScrewController>>& Stranded() const { return stranded_; }
    std::recursive_mutex& Lock() { return lock_; }

    static void Reflect(ke::TypeBuilder<QZ_GenericSlotsManager>& t);

protected:
    void Start() override;

private:
    void RetryStranded();
    std::vector<ke::Ref<QZ_ScrewController>> stranded_;
    std::recursive_mutex lock_;
};

}  // namespace kelvorn
