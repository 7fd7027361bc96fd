#pragma once
// How well two colours stand apart, as the web's accessibility guidelines measure it:
// the ratio of the lighter colour's relative luminance to the darker one's, each plus
// 0.05, from 1 (the same) to 21 (black on white). Text wants at least 4.5.

#include "platform/Geometry.h"

namespace platform {

double RelativeLuminance(Color color);
double ContrastRatio(Color a, Color b);

}  // namespace platform
