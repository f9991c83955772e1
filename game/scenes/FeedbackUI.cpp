#include "game/scenes/FeedbackUI.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "game/screens/QZ_Commons.h"
#include "game/screens/QZ_RewardRoadmap.h"

namespace kelvorn {

namespace {
template <class T>
ke::Ref<T> Make(const char* path, const char* canvasName, int sortingOrder) {
    ke::GameObject* root = ke::GameObject::CreateUI(canvasName);
    root->AddComponent<ke::Canvas>()->sortingOrder = sortingOrder;
    ke::GameObject* go = ke::Instantiate(path, root->transform());
    return go ? ke::Ref<T>(go->GetComponent<T>()) : ke::Ref<T>();
}
}  // namespace

FeedbackUI BuildFeedbackCanvas(int sortingOrder) {
    FeedbackUI ui;
    ui.message = Make<Popup_Message>("UI/Popup_Message", "MessageCanvas", sortingOrder);
    // The message box opens the roadmap through the hub when there is one
    // (as its roadmap button does), else whichever roadmap is registered.
    // The shop is bound by the builder of the scene that has one.
    if (Popup_Message* box = ui.message.Get())
        box->OnOpenRoadmap.AddListener([] {
            if (QZ_Commons* hub = QZ_Commons::instance.Get()) {
                hub->Click_RoadMap();
            } else if (QZ_RewardRoadmap* roadmap = QZ_RewardRoadmap::instance.Get()) {
                roadmap->Show();
            }
        });
    ui.loading = Make<View_JustLoading>("UI/View_JustLoading", "LoadingCanvas", sortingOrder + 1);
    ui.toasts = Make<QZ_ToastManager>("UI/QZ_ToastManager", "ToastCanvas", sortingOrder + 2);
    return ui;
}

}  // namespace kelvorn
