#pragma once
// The UI of one engine: its canvases, their drawing (an overlay pass of the
// render system, after the world), the raycast of the pointer against their
// graphics and the delivery of pointer events (the engine's input phase).
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/Affine2.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIInput.h"

namespace ke {

class Canvas;
class Graphic;

class UISystem final : public EngineSystem {
public:
    // Order of the canvases' overlay pass (other overlays may go before or after).
    static constexpr int kOverlayOrder = 1000;

    UISystem();
    ~UISystem() override;

    // The current engine's system, installed on first use; Find does not install.
    static UISystem& Current();
    static UISystem* Find();

    void AddCanvas(Canvas* canvas);
    void RemoveCanvas(Canvas* canvas);
    // Enabled root canvases in drawing order (lowest sortingOrder first).
    std::vector<Canvas*> RootCanvases() const;

    // Draws every canvas (the overlay pass calls this).
    void Draw(RenderContext& ctx);

    // The topmost raycast-target graphic at a canvas point, or null. Only
    // active objects count; a CanvasGroup with blocksRaycasts false lets the
    // pointer through its subtree; masks above a graphic must contain the point.
    Graphic* Raycast(Vec2 canvasPoint);
    // Every graphic at the point, topmost first.
    std::vector<Graphic*> RaycastAll(Vec2 canvasPoint);

    // Pointer snapshots (see UIInput.h).
    void Feed(const UIPointer& state);
    const UIPointer& Latest() const { return latest_; }
    // Some pointer state has been fed.
    bool HasPointer() const { return fed_; }
    // Distance in canvas pixels the pointer moves before a press becomes a drag.
    float dragThreshold = 16.0f;

    // The object a press went to (and was not cancelled by a drag), or null.
    GameObject* PressTarget() const;
    // The object of the graphic under a held pointer this frame, or null.
    GameObject* HeldOver() const { return heldOver_.Get(); }
    bool Dragging() const { return press_.active && press_.dragging; }

    void OnInput() override;
    // What the pointer did while the game was held is not the game's.
    void OnHeldFrame(float) override;

private:
    void TakePointerEvent(const PointerEvent& e);
    struct Press {
        bool active = false;
        bool dragging = false;
        bool eligibleForClick = false;
        bool useDragThreshold = true;
        Ref<GameObject> target;  // press / release / click receiver
        Ref<GameObject> drag;    // drag receiver
        Vec2 pressPosition, lastPosition;
    };
    void Process(const UIPointer& p);
    void BeginPress(const UIPointer& p);
    void MoveHeld(const UIPointer& p);
    void EndPress(const UIPointer& p);
    void Prune();

    std::vector<Ref<Canvas>> canvases_;  // in the order they were enabled
    std::vector<UIPointer> queue_;
    UIPointer latest_;
    Press press_;
    Ref<GameObject> heldOver_;
    bool fed_ = false;
    int passId_ = 0;
    std::shared_ptr<UISystem*> alive_;  // the overlay pass draws only while this lives
};

}  // namespace ke
