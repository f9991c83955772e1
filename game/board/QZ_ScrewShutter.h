#pragma once
// A flap over a screw's hole that opens and closes on alternate moves.
#include <string>

#include "engine/core/Registry.h"

namespace ke {
class Animator;
class SpriteRenderer;
}  // namespace ke

namespace kelvorn {

class QZ_ScrewController;

class QZ_ScrewShutter : public ke::Component {
public:
    static constexpr const char* SHUTTER_OPEN = "open";
    static constexpr const char* SHUTTER_CLOSE = "close";

    bool isOpen = false;
    ke::Ref<QZ_ScrewController> _screwAssigned;
    ke::Ref<ke::Animator> _animator;
    std::string _currentState;
    ke::Ref<ke::SpriteRenderer> _renderer;
    bool hasUsed = false;

    void SetStatus(bool status);
    void Hide();

    static void Reflect(ke::TypeBuilder<QZ_ScrewShutter>& t);

protected:
    void Start() override;
};

}  // namespace kelvorn
