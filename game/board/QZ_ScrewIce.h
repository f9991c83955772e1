#pragma once
// An ice block that cracks in three stages; its screw is free once it broke.
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace ke {
class Animator;
class SpriteRenderer;
}  // namespace ke

namespace kelvorn {

class QZ_ScrewController;

class QZ_ScrewIce : public ke::Component {
public:
    static constexpr const char* BROKE_1 = "ICEBREAK1";
    static constexpr const char* BROKE_2 = "ICEBREAK2";
    static constexpr const char* BROKE_3 = "ICEBREAK3";

    int brokeCounter = 3;
    ke::Ref<QZ_ScrewController> _screwAssigned;
    ke::Ref<ke::Animator> _animator;
    std::string _currentState;
    ke::Ref<ke::GameObject> _broke1, _broke2, _broke3;
    std::vector<ke::Ref<ke::SpriteRenderer>> _renderers;
    bool hasBroken = false;

    void BreakIce();
    void Hide();

    static void Reflect(ke::TypeBuilder<QZ_ScrewIce>& t);

protected:
    void Start() override;

private:
    void Stages(bool one, bool two, bool three);
};

}  // namespace kelvorn
