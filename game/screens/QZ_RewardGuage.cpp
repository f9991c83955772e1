/*
 * Swings a needle back and forth between two angles and turns the place where it stops into a
 * victory multiplier. While animating, each Update moves the angle through Sweep, which then has
 * UpdateMultiplier find the band and refresh the reward text. StopAnimation hands the factor of
 * the last band found to the victory popup.
 */
#include "game/screens/QZ_RewardGuage.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "game/board/QZ_GameManager.h"
#include "game/core/QZ_Global.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_Popup_Victory.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(QZ_RewardGuage);

void QZ_RewardGuage::Reflect(ke::TypeBuilder<QZ_RewardGuage>& t) {
    t.Field("rg_itemsList", &QZ_RewardGuage::rg_itemsList)
        .Field("rg_needle", &QZ_RewardGuage::rg_needle)
        .Field("minZ", &QZ_RewardGuage::minZ)
        .Field("maxZ", &QZ_RewardGuage::maxZ)
        .Field("rotationSpeed", &QZ_RewardGuage::rotationSpeed)
        .Field("_btnMultiply", &QZ_RewardGuage::_btnMultiply)
        .Field("_txtReward", &QZ_RewardGuage::_txtReward)
        .Method("StopAnimation", &QZ_RewardGuage::StopAnimation);
}

void QZ_RewardGuage::Start() {
    // Brings the needle's angle into the range from -180 to 180, so 330 becomes -30 and the sweep
    // continues from there. Without a needle it starts at 0.
    float z = rg_needle ? rg_needle->transform()->eulerAngles().z : 0.0f;
    if (z > 180) z -= 360;
    if (z < -180) z += 360;
    currentAngle = z;
}

void QZ_RewardGuage::Show() {
    gameObject()->SetActive(true);
    if (ke::GameObject* b = _btnMultiply.Get()) b->SetActive(true);
}

// Also ends the sweep, without passing on a multiplier; a later Show stays still until
// StartAnimation is called.
void QZ_RewardGuage::Hide() {
    gameObject()->SetActive(false);
    if (ke::GameObject* b = _btnMultiply.Get()) b->SetActive(false);
    isAnimating = false;
}

void QZ_RewardGuage::StartAnimation() { isAnimating = true; }

void QZ_RewardGuage::StopAnimation() {
    isAnimating = false;
    QZ_Commons* hub = QZ_Commons::instance.Get();
    QZ_Popup_Victory* victory = hub ? hub->popupVictory.Get() : nullptr;
    // A negative index turns into a huge unsigned value, so the one bounds check below covers both
    // ends.
    const size_t i = static_cast<size_t>(currentIndex);
    QZ_RG_Item* item = i < rg_itemsList.size() ? rg_itemsList[i].Get() : nullptr;
    if (victory && item) victory->SetMultiplier(item->multiplyFactor);
}

// Span k belongs to item k + 1. The ends of a span may be in either order and both count as
// inside, so an edge shared by two spans goes to the earlier one. In a gap between spans the last
// index and text stay.
void QZ_RewardGuage::UpdateMultiplier() {
    for (size_t k = 0; k < itemAngles.size(); ++k) {
        auto [a, b] = itemAngles[k];
        if (currentAngle < std::min(a, b) || currentAngle > std::max(a, b)) continue;
        if (k + 1 >= rg_itemsList.size()) return;
        currentIndex = static_cast<int>(k + 1);
        QZ_RG_Item* item = rg_itemsList[k + 1].Get();
        QZ_GameManager* gm = QZ_GameManager::instance.Get();
        const int base = gm && gm->isSpecialLevel ? QZ_Global::_COIN_Special_Victory : QZ_Global::_COIN_Victory;
        // Previews the coins for the band: a factor of 1.5 on a base of 50 would show 75.
        if (item)
            if (ke::Text* t = _txtReward.Get()) t->text = fmt::format("{}", item->multiplyFactor * static_cast<float>(base));
        return;
    }
}

// Clamps at the end it reaches before turning round, so a long frame cannot carry the needle past
// its range. With maxZ at 90, a step of 10 from 85 lands on 90 and the next one goes down to 80.
void QZ_RewardGuage::Sweep(float seconds) {
    const float step = rotationSpeed * seconds;
    if (rotatingToMax) {
        currentAngle += step;
        if (currentAngle >= maxZ) {
            currentAngle = maxZ;
            rotatingToMax = false;
        }
    } else {
        currentAngle -= step;
        if (currentAngle <= minZ) {
            currentAngle = minZ;
            rotatingToMax = true;
        }
    }
    if (QZ_RG_Needle* n = rg_needle.Get()) n->transform()->SetEulerAngles({0, 0, currentAngle});
    UpdateMultiplier();
}

void QZ_RewardGuage::Update() {
    if (isAnimating) Sweep(ke::Time::deltaTime());
}

}  // namespace kelvorn
