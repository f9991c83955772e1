/*
 * Walks the transform trees of the root canvases twice over: once to draw them, once in the same
 * order to find the graphics under a point, so what is drawn last is hit first. Pointer events
 * become snapshots in queue_, and OnInput works them off through Process, which splits them into
 * press, move and release. press_ carries the gesture from one snapshot to the next. Events go to
 * the nearest object, from the hit graphic upwards, that implements the wanted handler interface.
 */
#include "engine/ui/UISystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Selectable.h"

namespace ke {

namespace {

Affine2 WorldOf(const Transform* t) { return Affine2::FromMat4(t->LocalToWorld()); }

// Live components of an object, in order, without copying the list.
template <class F>
void ForEachComponent(GameObject* go, F&& f) {
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (!c->IsDestroyed()) f(c);
    }
}

// alpha and extra are passed by value, so an object's changes reach its subtree and not its
// siblings: a group of 0.5 inside another of 0.5 draws at 0.25. The first pass settles alpha,
// scale and masks before the second draws, whatever the components' order.
void DrawTree(Transform* t, RenderContext& rc, const Affine2& toDesign, Affine2 extra, float alpha) {
    GameObject* go = t->gameObject();
    if (go->IsDestroyed() || !go->activeSelf()) return;
    const Affine2 world = WorldOf(t);
    bool clip = false, hideGraphic = false;
    ForEachComponent(go, [&](Component* c) {
        if (!c->enabled()) return;
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
            alpha *= g->alpha;
        } else if (auto* s = dynamic_cast<Selectable*>(c)) {
            float k = s->visualScale();
            // Scales about the object's own origin, and children inherit it through extra. With k
            // = 0.9 and an unrotated origin at x = 100, a point at 110 is drawn at 109.
            // RaycastTree does not apply this, so the hit area keeps its size.
            if (k != 1.0f) extra = extra * world * Affine2::Scale({k, k}) * world.Inverse();
        } else if (auto* m = dynamic_cast<Mask*>(c)) {
            clip = true;
            hideGraphic = hideGraphic || !m->showMaskGraphic;
        } else if (dynamic_cast<RectMask2D*>(c)) {
            clip = true;
        }
    });
    // Leaving here skips the whole subtree, and comes before PushClip so that pushes and pops stay
    // paired. RaycastTree has no such alpha test.
    if (alpha <= 0.001f) return;
    const Affine2 xf = toDesign * extra * world;
    if (!hideGraphic)
        ForEachComponent(go, [&](Component* c) {
            if (!c->enabled()) return;
            if (auto* g = dynamic_cast<Graphic*>(c)) {
                UIDrawContext ctx{rc, xf, alpha};
                g->Draw(ctx);
            }
        });
    const RectTransform* rt = t->AsRect();
    // Without a RectTransform there is no area to clip to. The object's own graphics are already
    // drawn, so the clip holds for its children only.
    clip = clip && rt;
    if (clip) {
        Rect r = rt->rect();
        Vec2 corners[4] = {xf.Apply({r.x, r.y}), xf.Apply({r.xMax(), r.y}), xf.Apply({r.xMax(), r.yMax()}),
                           xf.Apply({r.x, r.yMax()})};
        // The clip is the upright box round the corners, so a 100 x 100 mask turned by 45 degrees
        // clips to about 141 x 141. Min and max also absorb the y flip in toDesign.
        float x0 = corners[0].x, x1 = corners[0].x, y0 = corners[0].y, y1 = corners[0].y;
        for (const Vec2& p : corners) {
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
        rc.device.PushClip({x0, y0, x1 - x0, y1 - y0});
    }
    // Children may be re-parented by a draw; walk a copy.
    std::vector<Transform*> children = t->children();
    for (Transform* child : children) DrawTree(child, rc, toDesign, extra, alpha);
    if (clip) rc.device.PopClip();
}

// Appends hits in DrawTree's order, so the last one is the topmost. Once a CanvasGroup sets blocks
// to false, nothing below it can set it back.
void RaycastTree(Transform* t, Vec2 point, bool blocks, std::vector<Graphic*>& hits) {
    GameObject* go = t->gameObject();
    if (go->IsDestroyed() || !go->activeSelf()) return;
    const Affine2 toLocal = WorldOf(t).Inverse();
    const Vec2 local = toLocal.Apply(point);
    bool clipped = false;
    ForEachComponent(go, [&](Component* c) {
        if (!c->enabled()) return;
        if (auto* g = dynamic_cast<CanvasGroup*>(c)) {
            if (!g->blocksRaycasts) blocks = false;
        } else if (dynamic_cast<Mask*>(c) || dynamic_cast<RectMask2D*>(c)) {
            const RectTransform* rt = t->AsRect();
            if (rt && !rt->rect().Contains(local)) clipped = true;
        }
    });
    if (blocks)
        ForEachComponent(go, [&](Component* c) {
            if (!c->enabled()) return;
            if (auto* g = dynamic_cast<Graphic*>(c))
                if (g->raycastTarget && g->HitTestLocal(local)) hits.push_back(g);
        });
    if (clipped) return;
    for (Transform* child : t->children()) RaycastTree(child, point, blocks, hits);
}

// The nearest object, from `from` upwards, with an active component of interface I.
template <class I>
GameObject* HandlerObject(GameObject* from) {
    // Starts at `from` itself and steps over inactive objects, so a press on a label can reach the
    // button that contains it.
    for (Transform* t = from ? from->transform() : nullptr; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (go->IsDestroyed() || !go->activeInHierarchy()) continue;
        bool found = false;
        ForEachComponent(go, [&](Component* c) {
            if (!found && c->isActiveAndEnabled() && dynamic_cast<I*>(c)) found = true;
        });
        if (found) return go;
    }
    return nullptr;
}

// Calls f on every active component of interface I on the object. True when any.
template <class I, class F>
bool Execute(GameObject* go, F&& f) {
    // Accepts null, so a HandlerObject result can be passed straight in. State is checked again
    // here and per component because an earlier handler may have disabled or destroyed something.
    if (!go || go->IsDestroyed() || !go->activeInHierarchy()) return false;
    bool any = false;
    for (int i = 0; i < go->ComponentCount(); ++i) {
        Component* c = go->ComponentAt(i);
        if (c->IsDestroyed() || !c->isActiveAndEnabled()) continue;
        if (I* h = dynamic_cast<I*>(c)) {
            any = true;
            f(*h);
        }
    }
    return any;
}

}  // namespace

// The callbacks registered below hold only weak references to alive_. Once the system is gone
// lock() fails and they do nothing.
UISystem::UISystem() : alive_(std::make_shared<UISystem*>(this)) {
    std::weak_ptr<UISystem*> weak = alive_;
    Engine& engine = Engine::Current();
    passId_ = engine.GetSystem<RenderSystem>().AddOverlayPass(kOverlayOrder, [weak](RenderContext& ctx) {
        if (auto self = weak.lock()) (*self)->Draw(ctx);
    });
    // The pointer comes from the input module, whose system is made first so
    // its input phase runs before this one: the UI sees a frame's events in
    // the same frame. Presses on colliders ask this UI first.
    InputSystem& input = engine.GetSystem<InputSystem>();
    input.AddPointerListener([weak](const PointerEvent& e) {
        if (auto self = weak.lock()) (*self)->TakePointerEvent(e);
    });
    input.SetPointerOverUICheck([weak](Vec2 screen) {
        auto self = weak.lock();
        return self && (*self)->Raycast(screen) != nullptr;
    });
}

// The left button stands in for a finger on the UI; the wheel scrolls.
void UISystem::TakePointerEvent(const PointerEvent& e) {
    UIPointer s;
    s.position = e.position;
    // Moves and wheel turns do not change the button, so the last fed state is kept. With held
    // false, Process would take a move during a press as its end.
    s.held = latest_.held;
    switch (e.type) {
        case PointerEventType::Down:
            if (e.button != 0) return;
            s.pressedThisFrame = true;
            s.held = true;
            break;
        case PointerEventType::Up:
            if (e.button != 0) return;
            s.releasedThisFrame = true;
            s.held = false;
            break;
        case PointerEventType::Move: break;
        case PointerEventType::Scroll: s.scrollDelta = e.scroll; break;
    }
    Feed(s);
}

// alive_ is declared last and so destroyed first, which silences the callbacks before the other
// members go.
UISystem::~UISystem() = default;

UISystem& UISystem::Current() { return Engine::Current().GetSystem<UISystem>(); }

UISystem* UISystem::Find() {
    Engine* e = Engine::CurrentOrNull();
    return e ? e->FindSystem<UISystem>() : nullptr;
}

void UISystem::AddCanvas(Canvas* canvas) {
    Prune();
    for (auto& c : canvases_)
        if (c.Get() == canvas) return;
    canvases_.push_back(canvas);
}

void UISystem::RemoveCanvas(Canvas* canvas) {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(),
                                   [canvas](const Ref<Canvas>& c) { return !c || c.Get() == canvas; }),
                    canvases_.end());
}

void UISystem::Prune() {
    canvases_.erase(std::remove_if(canvases_.begin(), canvases_.end(), [](const Ref<Canvas>& c) { return !c; }),
                    canvases_.end());
}

std::vector<Canvas*> UISystem::RootCanvases() const {
    std::vector<Canvas*> out;
    for (const auto& ref : canvases_) {
        Canvas* c = ref.Get();
        if (c && c->isActiveAndEnabled() && c->rectTransform() && c->IsRootCanvas()) out.push_back(c);
    }
    // The stable sort keeps equal orders in list order: A, B, C with orders 0, 5, 0 come out as A,
    // C, B.
    std::stable_sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return out;
}

void UISystem::Draw(RenderContext& ctx) {
    const Affine2 toDesign = Affine2::FlipY(ctx.device.DesignSize().y);
    for (Canvas* c : RootCanvases()) {
        c->Refresh();
        DrawTree(c->transform(), ctx, toDesign, Affine2::Identity(), 1.0f);
    }
}

// Both the canvases and each canvas's hits are reversed: canvas A with hits a1, a2 below canvas B
// with b1 gives b1, a2, a1.
std::vector<Graphic*> UISystem::RaycastAll(Vec2 point) {
    std::vector<Graphic*> out;
    auto canvases = RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> hits;
        RaycastTree((*it)->transform(), point, true, hits);
        out.insert(out.end(), hits.rbegin(), hits.rend());
    }
    return out;
}

Graphic* UISystem::Raycast(Vec2 point) {
    auto canvases = RootCanvases();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        std::vector<Graphic*> hits;
        RaycastTree((*it)->transform(), point, true, hits);
        if (!hits.empty()) return hits.back();
    }
    return nullptr;
}

void UISystem::Feed(const UIPointer& state) {
    // A stalled frame loop must not grow the queue without end.
    if (queue_.size() >= 512) queue_.erase(queue_.begin());
    // If a release was dropped from the full queue, the next snapshot with held false still ends
    // the press. latest_ changes at once, before the snapshot is handled.
    queue_.push_back(state);
    latest_ = state;
    fed_ = true;
}

GameObject* UISystem::PressTarget() const { return press_.active ? press_.target.Get() : nullptr; }

void UISystem::OnInput() {
    Prune();
    for (Canvas* c : RootCanvases()) c->Refresh();
    std::vector<UIPointer> snapshots;
    // Swapping empties queue_ first, so a snapshot fed by a handler waits for the next input phase
    // and does not disturb the loop.
    snapshots.swap(queue_);
    for (const UIPointer& p : snapshots) Process(p);
}

// Drops the press without OnPointerUp or OnEndDrag. Later snapshots with held true do not revive
// it, as a press starts only from pressedThisFrame.
void UISystem::OnHeldFrame(float) {
    queue_.clear();
    press_ = {};
}

void UISystem::Process(const UIPointer& p) {
    if (p.pressedThisFrame) BeginPress(p);
    // The order press, move, release lets one snapshot with both edges make a whole click. During
    // a drag, a release that also moved sends a last OnDrag before OnEndDrag.
    if (press_.active) MoveHeld(p);
    // A snapshot that finds the pointer up ends the press even without its edge.
    if (press_.active && (p.releasedThisFrame || !p.held)) EndPress(p);
    if (p.scrollDelta != 0) {
        Graphic* hit = Raycast(p.position);
        PointerEventData e;
        e.position = p.position;
        e.scrollDelta = p.scrollDelta;
        e.hitObject = hit ? hit->gameObject() : nullptr;
        Execute<IScrollHandler>(HandlerObject<IScrollHandler>(e.hitObject), [&](IScrollHandler& h) { h.OnScroll(e); });
    }
}

void UISystem::BeginPress(const UIPointer& p) {
    if (press_.active) {
        UIPointer up = p;
        up.releasedThisFrame = true;
        EndPress(up);
    }
    Graphic* hit = Raycast(p.position);
    GameObject* over = hit ? hit->gameObject() : nullptr;
    press_ = {};
    press_.active = true;
    press_.eligibleForClick = true;
    press_.pressPosition = press_.lastPosition = p.position;
    heldOver_ = over;

    PointerEventData e;
    e.position = e.pressPosition = p.position;
    e.hitObject = over;
    // The target is the nearest down handler, or without one the nearest click handler. EndPress
    // clicks only this target, so a down handler nearer than the click handler takes the press
    // without a click.
    GameObject* target = HandlerObject<IPointerDownHandler>(over);
    if (target) Execute<IPointerDownHandler>(target, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
    else target = HandlerObject<IPointerClickHandler>(over);
    press_.target = target;
    GameObject* drag = HandlerObject<IDragHandler>(over);
    press_.drag = drag;
    if (drag) {
        Execute<IInitializePotentialDragHandler>(drag, [&](IInitializePotentialDragHandler& h) {
            h.OnInitializePotentialDrag(e);
        });
        press_.useDragThreshold = e.useDragThreshold;
    }
}

void UISystem::MoveHeld(const UIPointer& p) {
    Graphic* hit = Raycast(p.position);
    GameObject* over = hit ? hit->gameObject() : nullptr;
    heldOver_ = over;
    PointerEventData e;
    e.position = p.position;
    e.pressPosition = press_.pressPosition;
    e.delta = p.position - press_.lastPosition;
    e.hitObject = over;
    const bool moved = e.delta.x != 0 || e.delta.y != 0;
    GameObject* drag = press_.drag.Get();
    if (drag && !press_.dragging && moved) {
        // Measured from the press point, so small steps add up: with a threshold of 16, straight
        // moves of 6 start the drag at the third, 18 away. Its e.delta is still only the last 6.
        bool past = !press_.useDragThreshold ||
                    Vec2::Distance(p.position, press_.pressPosition) >= dragThreshold;
        if (past) {
            press_.dragging = true;
            e.dragging = true;
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            // A drag taken by another handler (a list under a button) cancels the press.
            GameObject* target = press_.target.Get();
            // An object that takes both press and drag keeps the press, gets its OnPointerUp at
            // the release and may still be clicked.
            if (target != drag) {
                if (target) Execute<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                press_.target = nullptr;
                press_.eligibleForClick = false;
            }
        }
    }
    // The snapshot that begins a drag sends OnDrag as well, so its movement is not lost. The drag
    // object is fetched again because OnBeginDrag may have destroyed it.
    if (press_.dragging && moved) {
        e.dragging = true;
        Execute<IDragHandler>(press_.drag.Get(), [&](IDragHandler& h) { h.OnDrag(e); });
    }
    press_.lastPosition = p.position;
}

void UISystem::EndPress(const UIPointer& p) {
    Graphic* hit = Raycast(p.position);
    GameObject* over = hit ? hit->gameObject() : nullptr;
    // press_ is cleared before the handlers run, so PressTarget and Dragging already report no
    // press inside them; done carries what is still needed.
    Press done = press_;
    press_ = {};
    heldOver_ = nullptr;
    PointerEventData e;
    e.position = p.position;
    e.pressPosition = done.pressPosition;
    e.hitObject = over;
    e.dragging = done.dragging;
    GameObject* target = done.target.Get();
    if (target) Execute<IPointerUpHandler>(target, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // The release may land on another graphic, as long as its nearest click handler is the target.
    // The search runs after OnPointerUp, so a target switched off there gets no click.
    if (target && done.eligibleForClick && HandlerObject<IPointerClickHandler>(over) == target)
        Execute<IPointerClickHandler>(target, [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (done.dragging)
        Execute<IEndDragHandler>(done.drag.Get(), [&](IEndDragHandler& h) { h.OnEndDrag(e); });
}

// ---- UIInput ----

void UIInput::Feed(const UIPointer& state) { UISystem::Current().Feed(state); }

void UIInput::Press(Vec2 p) {
    UIPointer s;
    s.position = p;
    s.pressedThisFrame = true;
    s.held = true;
    Feed(s);
}

void UIInput::Move(Vec2 p) {
    UIPointer s;
    s.position = p;
    // Carries the last state on, so that a move neither ends a running press nor pretends one.
    s.held = UISystem::Current().Latest().held;
    Feed(s);
}

void UIInput::Release(Vec2 p) {
    UIPointer s;
    s.position = p;
    s.releasedThisFrame = true;
    s.held = false;
    Feed(s);
}

void UIInput::Scroll(Vec2 p, float notches) {
    UIPointer s;
    s.position = p;
    s.held = UISystem::Current().Latest().held;
    s.scrollDelta = notches;
    Feed(s);
}

UIPointer UIInput::Latest() {
    UISystem* s = UISystem::Find();
    return s ? s->Latest() : UIPointer{};
}

// One mirror serves both ways: with a height of 1920, y = 100 becomes 1820, and 1820 becomes 100.
Vec2 UIInput::DesignToCanvas(Vec2 d) { return {d.x, Application::ScreenSize().y - d.y}; }
Vec2 UIInput::CanvasToDesign(Vec2 c) { return {c.x, Application::ScreenSize().y - c.y}; }

bool IsPointerOverUI() {
    UISystem* s = UISystem::Find();
    // Before the first feed Latest() holds only a default position, so HasPointer is asked first.
    return s && s->HasPointer() && s->Raycast(s->Latest().position) != nullptr;
}

bool IsPointerOverUI(Vec2 canvasPoint) {
    UISystem* s = UISystem::Find();
    return s && s->Raycast(canvasPoint) != nullptr;
}

}  // namespace ke
