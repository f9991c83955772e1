/*
 * Keeps the row of waiting places and reacts when its occupation changes. UpdateCounter recounts
 * the row, reports a loss when it is full, then has QZ_GameManager sweep the parked screws and
 * retries the stranded ones. CleanSlots repeats the sweep on a timer, and the two Click methods
 * extend the row with places that Start had hidden.
 */
#include "game/board/QZ_GenericSlotsManager.h"

#include "game/board/QZ_GameManager.h"
#include "game/board/QZ_ScrewController.h"
#include "game/board/QZ_Slot.h"
#include "game/board/QZ_SlotAd.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_GenericSlotsManager);

void QZ_GenericSlotsManager::Reflect(ke::TypeBuilder<QZ_GenericSlotsManager>& t) {
    t.Field("slotsList", &QZ_GenericSlotsManager::slotsList)
        .Field("tempSlotList", &QZ_GenericSlotsManager::tempSlotList)
        .Field("preSlots", &QZ_GenericSlotsManager::preSlots);
}

void QZ_GenericSlotsManager::Start() {
    for (const auto& s : tempSlotList)
        if (QZ_Slot* slot = s.Get()) slot->gameObject()->SetActive(false);
    for (const auto& s : preSlots)
        if (QZ_Slot* slot = s.Get()) slot->gameObject()->SetActive(false);
    slotsAd = GetComponentInChildren<QZ_SlotAd>();
    if (QZ_SlotAd* ad = slotsAd.Get()) ad->Hide();
    InvokeRepeating("CleanSlots", &QZ_GenericSlotsManager::CleanSlots, 5.0f, 5.0f);
}

void QZ_GenericSlotsManager::CleanSlots() {
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (gm && !gm->isGameOver) gm->SendScrewsFromTempSlots();
}

void QZ_GenericSlotsManager::UpdateCounter() {
    occupiedCounter = 0;
    for (const auto& s : slotsList)
        if (QZ_Slot* slot = s.Get(); slot && slot->isOccupied) ++occupiedCounter;
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    // With five places, five taken means a loss, four taken shows the ad, and three or fewer hide
    // it.
    if (occupiedCounter == static_cast<int>(slotsList.size())) {
        if (gm) gm->GameOver_Loss(false, GAMEOVER_REASON::NoSlotsLeft);
    } else if (QZ_SlotAd* ad = slotsAd.Get()) {
        if (static_cast<int>(slotsList.size()) - occupiedCounter == 1) {
            ad->Show();
        } else {
            ad->Hide();
        }
    }
    // After a loss this sweep and the retry do nothing, because both test isGameOver.
    if (gm) gm->SendScrewsFromTempSlots();
    RetryStranded();
}

void QZ_GenericSlotsManager::AddStranded(QZ_ScrewController* screw) {
    if (screw) stranded_.push_back(screw);
}

void QZ_GenericSlotsManager::RetryStranded() {
    if (stranded_.empty()) return;
    QZ_GameManager* gm = QZ_GameManager::instance.Get();
    if (!gm || gm->isGameOver) return;
    // The list is emptied before the loop because screws that still find no place are pushed back
    // into it; growing stranded_ while looping over it would break the iteration.
    auto waiting = std::move(stranded_);
    stranded_.clear();
    for (const auto& ref : waiting) {
        QZ_ScrewController* s = ref.Get();
        if (!s) continue;
        s->slot = gm->SendValidSlot(s->_ColorType, s->_type);
        if (s->slot) {
            s->MoveIt();
        } else {
            stranded_.push_back(ref);
        }
    }
}

// Moves the front hidden place into the row, or returns false when none is left. The ad follows
// the next hidden place: with two in reserve, the first call moves it and the second destroys it.
bool QZ_GenericSlotsManager::Click_AddSlot() {
    if (tempSlotList.empty()) return false;
    ke::Ref<QZ_Slot> added = tempSlotList.front();
    tempSlotList.erase(tempSlotList.begin());
    if (QZ_Slot* slot = added.Get()) slot->gameObject()->SetActive(true);
    slotsList.push_back(added);
    if (QZ_SlotAd* ad = slotsAd.Get()) {
        if (tempSlotList.empty()) {
            ke::Destroy(ad->gameObject());
        } else if (QZ_Slot* next = tempSlotList.front().Get()) {
            ad->transform()->SetPosition(next->transform()->position());
        }
    }
    return true;
}

void QZ_GenericSlotsManager::Click_PreSlots() {
    if (preSlots.empty()) return;
    ke::Ref<QZ_Slot> added = preSlots.front();
    preSlots.erase(preSlots.begin());
    if (QZ_Slot* slot = added.Get()) slot->gameObject()->SetActive(true);
    slotsList.push_back(added);
}

}  // namespace kelvorn
