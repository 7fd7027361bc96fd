#pragma once
// What a draw command does to the output's pixels, as every painter draws it: the whole
// pixels it may touch (its bounds), the pixels it surely paints opaque (its cover), and
// a fingerprint of its look. From them the walk leaves out what lies wholly beneath an
// opaque command drawn later, and tells which parts of the output a frame changed.

#include <vector>

#include "frontend/common/DamageTracker.h"
#include "frontend/common/DrawList.h"

namespace mathquiz::frontend {

// Every pixel the command may touch, on any painter (smoothed edges included).
PixelRect Bounds(const DrawCommand& command);
// Pixels the command surely paints fully opaque, on any painter; empty for what is seen
// through or has no straight opaque part (text, marks, confetti).
PixelRect Cover(const DrawCommand& command);
// Leaves out every command whose bounds lie within the cover of one drawn after it:
// nothing of it would be seen. The picture stays the same.
void DropHidden(DrawList& list);
// The commands' bounds and looks, in drawing order, for the damage tracker.
std::vector<Footprint> Footprints(const DrawList& list);

}  // namespace mathquiz::frontend
