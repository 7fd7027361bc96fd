#pragma once
// A hook on an animation state of the settings screen: when the state is entered, the
// animated object removes itself, with everything on it, once the state has played
// through (after the state's length in seconds).
//
// Touches: the animator's own object.

#include "platform/Media.h"

namespace mathquiz {

class DestroyAnimationForSettingsMenu : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
};

}  // namespace mathquiz
