#pragma once
// Where the pointers are, for the buttons' highlighted and pressed looks, and the button
// the keyboard's focus ring stands round: what the input hands to the drawing, in no
// front end's terms.

#include <vector>

#include "platform/GameObject.h"

namespace mathquiz::frontend {

struct PointerLook {
    const platform::GameObject* hovered = nullptr;  // under the mouse
    std::vector<const platform::GameObject*> held;  // pressed and still under their pointer
    const platform::GameObject* focused = nullptr;  // ringed by the keyboard's focus
};

}  // namespace mathquiz::frontend
