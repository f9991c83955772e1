#pragma once
// The feedback layer every scene shares: the message box, the busy overlay
// and the toasts (drawn in that order, toasts on top), made from the
// templates under UI/. The toast manager and the message box keep their
// canvas across scene loads, like every Singleton.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/Popup_Message.h"
#include "game/core/QZ_ToastManager.h"
#include "game/core/View_JustLoading.h"

namespace kelvorn {

struct FeedbackUI {
    ke::Ref<Popup_Message> message;
    ke::Ref<View_JustLoading> loading;
    ke::Ref<QZ_ToastManager> toasts;
};

// Fills a canvas (or any full-screen UI rectangle) with the three services.
FeedbackUI BuildFeedbackUI(ke::Transform* canvas);
// A root canvas of its own at the given sorting order, filled as above.
FeedbackUI BuildFeedbackCanvas(int sortingOrder);

}  // namespace kelvorn
