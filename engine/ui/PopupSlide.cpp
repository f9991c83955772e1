/*
 * Builds the show and hide slides as tween sequences and remembers the running ones per engine.
 * Show, Hide and PlaceOffscreen each end the popup's earlier slide before touching it, so two
 * slides never compete for its x. A new slide is then recorded for the next call to find.
 */
#include "engine/ui/PopupSlide.h"

#include <algorithm>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"

namespace ke {

namespace {

// The running slides of one engine: a new slide of a popup ends the one
// still running (a Show during a Hide wins, and so does a Hide during a Show).
class PopupSlideOuts final : public EngineSystem {
public:
    // The handle does not own the sequence, so an entry can outlive its slide until Prune drops
    // it.
    struct Entry {
        Ref<Transform> popup;
        Sequence slide;
    };
    std::vector<Entry> entries;

    // Drops entries whose popup is destroyed or whose slide has ended or been killed.
    void Prune() {
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const Entry& e) { return !e.popup || !e.slide.IsActive(); }),
                      entries.end());
    }
    // Kills first and erases afterwards, so the loop does not remove entries while walking them.
    void KillFor(const Ref<Transform>& popup) {
        for (Entry& e : entries)
            if (e.popup == popup) e.slide.Kill();
        Prune();
    }
};

}  // namespace

// Whole pixels: widths of 1080 and 1081 both give 540.
float PopupSlide::CentreX() { return static_cast<float>(static_cast<int>(Application::ScreenSize().x) / 2); }
float PopupSlide::OffscreenX() { return 2 * Application::ScreenSize().x; }

Sequence PopupSlide::Show(Ref<Transform> popup, float slideTime, std::function<void()> onFirstStep,
                          std::function<void()> onSecondStep, Ease ease) {
    Transform* t = popup.Get();
    // A dead popup gives an empty handle, and no callback runs.
    if (!t) return {};
    Engine::Current().GetSystem<PopupSlideOuts>().KillFor(popup);
    t->gameObject()->SetActive(true);
    Sequence seq = Tweens::Sequence();
    // Makes the popup the target of the whole sequence, so the callbacks go with it if it is
    // destroyed.
    seq.SetTarget(Ref<Object>(t));
    // With a slide time of 0.3 the first step runs at 0.15 and the second at 0.45.
    seq.AppendInterval(slideTime * 0.5f);
    seq.AppendCallback([first = std::move(onFirstStep)] {
        if (first) first();
    });
    // Only x moves, and its start is read when the move begins, so a popup caught halfway through
    // a hide turns back from where it is.
    seq.Append(DOMoveX(popup, CentreX(), slideTime).SetEase(ease));
    seq.AppendCallback([second = std::move(onSecondStep)] {
        if (second) second();
    });
    auto& slides = Engine::Current().GetSystem<PopupSlideOuts>();
    slides.Prune();
    slides.entries.push_back({popup, seq});
    return seq;
}

Sequence PopupSlide::Hide(Ref<Transform> popup, float slideTime, std::function<void()> onHidden, Ease ease) {
    Transform* t = popup.Get();
    if (!t) return {};
    Engine::Current().GetSystem<PopupSlideOuts>().KillFor(popup);
    Sequence seq = Tweens::Sequence();
    seq.SetTarget(Ref<Object>(t));
    seq.Append(DOMoveX(popup, OffscreenX(), slideTime).SetEase(ease));
    seq.AppendCallback([popup, hidden = std::move(onHidden)] {
        // The reference is resolved again because this runs later. The popup is inactive before
        // onHidden runs, so that callback may show it again.
        if (Transform* p = popup.Get()) p->gameObject()->SetActive(false);
        if (hidden) hidden();
    });
    auto& slides = Engine::Current().GetSystem<PopupSlideOuts>();
    slides.Prune();
    slides.entries.push_back({popup, seq});
    return seq;
}

// Ends any slide first, or it would go on moving the popup after it was placed. y and z are kept.
void PopupSlide::PlaceOffscreen(Ref<Transform> popup) {
    Transform* t = popup.Get();
    if (!t) return;
    Engine::Current().GetSystem<PopupSlideOuts>().KillFor(popup);
    Vec3 p = t->position();
    t->SetPosition({OffscreenX(), p.y, p.z});
    t->gameObject()->SetActive(false);
}

}  // namespace ke
