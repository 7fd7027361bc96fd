/*
 * Hands the animated object to the engine's delayed destroy on state entry, with the state's
 * length as the delay, so nothing here counts frames.
 */
#include "menus/DestroyAnimationForSettingsMenu.h"

#include "platform/Engine.h"

namespace mathquiz {

void DestroyAnimationForSettingsMenu::OnStateEnter(platform::Animator& animator,
                                                   const platform::AnimatorStateInfo& stateInfo,
                                                   int /*layerIndex*/) {
    animator.engine().Destroy(animator.gameObject(), stateInfo.length);
}

}  // namespace mathquiz
