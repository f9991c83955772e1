#pragma once
// One toolbox: a coloured box with one place per screw of its set.
#include <vector>

#include "engine/core/Registry.h"
#include "game/core/QZ_DataManager.h"

namespace ke {
class SpriteRenderer;
class Animator;
class ParticleSystem;
}  // namespace ke

namespace kelvorn {

class QZ_Slot;

class QZ_ToolBoxController : public ke::Component {
public:
    static constexpr const char* BOX_FULL = "BOX_FULL";

    COLOR_TYPE _ColorType = COLOR_TYPE::Aqua;
    ke::Color _color = ke::Color::White();
    ke::Ref<ke::SpriteRenderer> renderer_box, renderer_handle, renderer_cover;
    std::vector<ke::Ref<QZ_Slot>> slotsList;
    bool isFilled = false;
    float animationTime = 0.5f;
    ke::Ref<ke::Animator> _animator;
    ke::Ref<ke::ParticleSystem> _vfx_complete;

    void SetColor(COLOR_TYPE tc);
    void ToolBox_In();
    void ToolBox_InBetween();
    void ToolBox_Out(bool callSetActive);
    void CheckFilled();

    static void Reflect(ke::TypeBuilder<QZ_ToolBoxController>& t);

protected:
    void Start() override;

private:
    // To the active point (registered as active on arrival) or the waiting one.
    void MoveToPoint(bool active);
};

}  // namespace kelvorn
