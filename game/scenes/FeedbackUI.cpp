#include "game/scenes/FeedbackUI.h"

#include "engine/core/GameObject.h"
#include "engine/resources/ObjectTemplate.h"
#include "engine/ui/Canvas.h"
#include "game/screens/QZ_RewardRoadmap.h"

namespace kelvorn {

namespace {
template <class T>
ke::Ref<T> Make(const char* path, ke::Transform* parent) {
    ke::GameObject* go = ke::Instantiate(path, parent);
    return go ? ke::Ref<T>(go->GetComponent<T>()) : ke::Ref<T>();
}
}  // namespace

FeedbackUI BuildFeedbackUI(ke::Transform* canvas) {
    FeedbackUI ui;
    ui.message = Make<Popup_Message>("UI/Popup_Message", canvas);
    // The message box opens whichever roadmap is registered when its button is
    // pressed. The shop is bound by the builder of the scene that has one.
    if (Popup_Message* box = ui.message.Get())
        box->OnOpenRoadmap.AddListener([] {
            if (QZ_RewardRoadmap* roadmap = QZ_RewardRoadmap::instance.Get()) roadmap->Show();
        });
    ui.loading = Make<View_JustLoading>("UI/View_JustLoading", canvas);
    ui.toasts = Make<QZ_ToastManager>("UI/QZ_ToastManager", canvas);
    return ui;
}

FeedbackUI BuildFeedbackCanvas(int sortingOrder) {
    ke::GameObject* root = ke::GameObject::CreateUI("FeedbackCanvas");
    root->AddComponent<ke::Canvas>()->sortingOrder = sortingOrder;
    return BuildFeedbackUI(root->transform());
}

}  // namespace kelvorn
