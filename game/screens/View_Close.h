#pragma once
// Carried by an animation state that closes a view: when the state is left,
// the object of the animator that ran it goes inactive.
#include "engine/render/Animator.h"

namespace kelvorn {

class View_Close : public ke::StateMachineBehaviour {
public:
    void OnStateExit(ke::Animator& animator, const ke::AnimatorState& state) override;
};

}  // namespace kelvorn
