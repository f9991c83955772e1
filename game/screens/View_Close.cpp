/*
 * Hides a view by deactivating the animator's game object, not by destroying it.
 */
#include "game/screens/View_Close.h"

#include "engine/core/GameObject.h"

namespace kelvorn {

KE_REGISTER_STATE_BEHAVIOUR(View_Close);

void View_Close::OnStateExit(ke::Animator& animator, const ke::AnimatorState&) { animator.gameObject()->SetActive(false); }

}  // namespace kelvorn
