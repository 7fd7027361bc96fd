#pragma once
// Where every object of each screen stands in a view of any size: one layout function
// per screen, run when the screen is set up and again whenever the view changes. The
// portrait view of 1080 x 1920 units gets the screens' first pictures unchanged; other
// shapes keep each element by the edge or the centre it belongs to and its size between
// limits, and a wide view arranges the screen side by side.
//
// The rules every layout keeps (the layout tests check them at each size): a target of at
// least kLeastTarget units on its short side and a text of at least kLeastText units (48
// and 16 CSS pixels at the smallest views' two units per CSS pixel), nothing pressable
// over anything else pressable, and every text inside its box.

#include "platform/Engine.h"
#include "platform/View.h"

namespace mathquiz::scenes {

inline constexpr float kLeastTarget = 100.0f;
inline constexpr float kLeastText = 32.0f;

// The view as the layouts see it: portrait, or wide (the screen side by side), and the
// share of the first pictures' sizes the screen is drawn at.
struct Shape {
    float w = 1080.0f;
    float h = 1920.0f;
    bool wide = false;
    float kw = 1.0f;  // across: the view's width against 1080 units (wide: its half's)
    float ky = 1.0f;  // down: the view's height against 1920 units (wide: 1080)
    float k = 1.0f;   // the smaller of the two: the share for texts and faces
};
Shape ShapeOf(const platform::View& view);

// A text's size: its size in the first pictures at the shape's share, never under the
// least, and never over the height of its box.
float TextSize(float design, float k, float boxHeight);

void LayOutMenu(platform::Engine& engine, const platform::View& view);
void LayOutSettings(platform::Engine& engine, const platform::View& view);
void LayOutHowToPlay(platform::Engine& engine, const platform::View& view);
void LayOutRecords(platform::Engine& engine, const platform::View& view);
void LayOutPlayScene(platform::Engine& engine, const platform::View& view);
void LayOutWhoIsPlaying(platform::Engine& engine, const platform::View& view);
void LayOutProfiles(platform::Engine& engine, const platform::View& view);
void LayOutProgress(platform::Engine& engine, const platform::View& view);

}  // namespace mathquiz::scenes
