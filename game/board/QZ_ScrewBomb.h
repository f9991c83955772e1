#pragma once
// A bomb on a screw: counts down once per move; at zero the level is lost.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Registry.h"

namespace ke {
class Animator;
class SpriteRenderer;
class ParticleSystem;
class Renderer;
}  // namespace ke

namespace kelvorn {

class QZ_ScrewController;

class QZ_ScrewBomb : public ke::Component {
public:
    static constexpr const char* BOMB_COUNTER = "bombTick";
    static constexpr const char* BOMB_FINAL = "bombTickFinal";
    static constexpr const char* BOMB_IDLE = "idle";

    int blastCounter = 7;
    ke::Ref<QZ_ScrewController> _screwAssigned;
    ke::Ref<ke::Animator> _animator;
    std::string _currentState;
    ke::Ref<ke::Component> _counterText;  // a world text label
    ke::Ref<ke::ParticleSystem> _wickSparks;
    std::vector<ke::Ref<ke::SpriteRenderer>> _renderers;
    ke::Ref<ke::Renderer> _meshText;
    std::vector<ke::Ref<ke::Renderer>> _particleRenderer;
    bool hasFused = false;
    // Blown up: spent like a defused bomb, it never ticks or blows up again.
    bool hasExploded = false;
    // Redraws the counter label.
    std::function<void(int)> counterChanged;

    void Bomb_Tick();
    void Bombo_Blast();
    void Hide();
    void ShowStatus(bool isActive);
    // Neither defused nor blown up, and still on the board.
    bool IsLive() const;

    static void Reflect(ke::TypeBuilder<QZ_ScrewBomb>& t);

private:
    void ShowCounter();
};

}  // namespace kelvorn
