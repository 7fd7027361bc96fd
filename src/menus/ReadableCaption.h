#pragma once
// Keeps a button's caption readable whatever colour its face takes: each frame the
// caption gets whichever of its two text colours stands further apart from the face
// (the image's colour tinted by the button's normal colour). The switches of the
// settings screen turn from white to dark grey and back.
//
// Touches: the Image and Button on its own object, and the caption label.

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/Geometry.h"

namespace mathquiz {

class ReadableCaption : public platform::Component {
  public:
    platform::Label* caption = nullptr;             // the button's text
    platform::Color darkText{22, 36, 61, 255};      // for light faces
    platform::Color lightText{255, 255, 255, 255};  // for dark faces

    void Awake() override { Refresh(); }
    void Update(float /*dt*/) override { Refresh(); }

  private:
    void Refresh();
};

}  // namespace mathquiz
