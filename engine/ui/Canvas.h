#pragma once
// A screen-space canvas: the root of a UI tree. Its rectangle is the screen
// (Application::ScreenSize, 1080 x 1920 by default) and its world position is
// set so that world coordinates below it are canvas pixels (origin at the
// lower-left corner, y up); moving a child to x = 540 centres it. Canvases
// are drawn after the world, lower sortingOrder first (equal orders in the
// order they were enabled), and a canvas below another canvas is drawn as
// part of the outer one.
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Registry.h"

namespace ke {

class Canvas : public Component {
public:
    int sortingOrder = 0;

    RectTransform* rectTransform() const { return transform()->AsRect(); }
    // No canvas above this one.
    bool IsRootCanvas() const;
    // Keeps the rectangle on the screen (called before every input and draw phase).
    void Refresh();

    static void Reflect(TypeBuilder<Canvas>& t);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool warnedNotRect_ = false;
};

}  // namespace ke
