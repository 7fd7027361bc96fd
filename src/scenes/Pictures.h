#pragma once
// The children's pictures, drawn by the game itself (no photos): a shape in a colour on a
// pale disc of that colour. And the shapes of a fact's state on the progress grid: an
// empty ring (new), a half disc (learning), a full disc with a check (known), so the
// state reads from the shape as well as from the colour.

#include <array>
#include <string>

#include "platform/GameObject.h"
#include "platform/Geometry.h"
#include "progress/Facts.h"
#include "progress/Profiles.h"

namespace mathquiz::scenes {

struct PictureName {
    const char* turkish;
    const char* english;
};
extern const std::array<PictureName, kPictures> kPictureNames;

// The picture `picture` (0 to kPictures - 1) filling rect: a child "<name>" of parent,
// whose own children draw it. Returns the object, to be redrawn with SetPicture.
platform::GameObject& Picture(platform::GameObject& parent, const std::string& name,
                              platform::Rect rect, int picture);
// Draws another picture on an object made by Picture.
void SetPicture(platform::GameObject& picture, int index);

// A fact's state on a grid cell made by StageMark: its child shapes follow the stage.
platform::GameObject& StageMark(platform::GameObject& parent, const std::string& name,
                                platform::Rect rect);
void SetStage(platform::GameObject& mark, FactStage stage);

}  // namespace mathquiz::scenes
