/*
 * Applies top and bottom insets to its own rectangle. Start lays it out once; after that Update
 * polls the stored ads-removed flag and calls SyncUI again only when the flag differs from the one
 * last seen.
 */
#include "game/core/SafeArea.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/QZ_StatsData.h"

namespace kelvorn {

KE_REGISTER_COMPONENT(SafeArea);

void SafeArea::Reflect(ke::TypeBuilder<SafeArea>& t) {
    t.Field("targetRect", &SafeArea::targetRect)
        .Field("isAdFree_", &SafeArea::isAdFree_)
        .Method("SyncUI", &SafeArea::SyncUI);
}

void SafeArea::Awake() { targetRect = transform()->AsRect(); }

// Needed even when nothing changes: isAdFree_ starts false by default, so with ads still on Update
// would see no difference and never lay out the area.
void SafeArea::Start() { SyncUI(); }

void SafeArea::Update() {
    const bool adFree = QZ_StatsData::_AdRemoved();
    if (isAdFree_ == adFree) return;
    isAdFree_ = adFree;
    SyncUI();
}

void SafeArea::SyncUI() {
    const float top = ke::Application::Platform() == ke::RuntimePlatform::IPhonePlayer ? kNotchInset : 0;
    const float bottom = QZ_StatsData::_AdRemoved() ? 0 : kBannerInset;
    SetRectValues(0, top, 0, bottom);
}

void SafeArea::SetRectValues(float left, float top, float right, float bottom) {
    ke::RectTransform* rt = targetRect.Get();
    if (!rt) {
        ke::Log::Error("SafeArea on '{}': the target rectangle is not assigned", name());
        return;
    }
    rt->SetOffsetMin({left, bottom});
    // Offsets point right and up from the anchors, so right and top insets are negated: an iPhone
    // with ads gets min (0, 180) and max (0, -60).
    rt->SetOffsetMax({-right, -top});
}

}  // namespace kelvorn
