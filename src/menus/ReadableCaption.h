#pragma once
// Keeps a button's caption readable whatever colour its face takes: each frame the
// label on the button's object gets whichever of its two text colours stands further
// apart from the face (the image's colour tinted by the button's normal colour). The
// switches of the settings screen turn from white to dark grey and back.
//
// Touches: the Image, Button and Label on its own object.

#include "platform/Component.h"
#include "platform/Geometry.h"

namespace mathquiz {

class ReadableCaption : public platform::Component {
  public:
    platform::Color darkText{33, 37, 41, 255};      // for light faces
    platform::Color lightText{255, 255, 255, 255};  // for dark faces

    void Awake() override { Refresh(); }
    void Update(float /*dt*/) override { Refresh(); }

  private:
    void Refresh();
};

}  // namespace mathquiz
