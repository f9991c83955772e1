#pragma once
// The feedback layer every scene shares: the message box, the busy overlay
// and the toasts (drawn in that order, toasts on top), made from the
// templates under UI/. Each sits on a root canvas of its own: the message
// box and the toast manager are kept across scene loads with their roots,
// and the busy overlay stays with the scene that built it.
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

// Three root canvases from the given sorting order up: message box, busy
// overlay, toasts.
FeedbackUI BuildFeedbackCanvas(int sortingOrder);

}  // namespace kelvorn
