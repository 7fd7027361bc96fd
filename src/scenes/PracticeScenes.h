#pragma once
// The scene setup of the two practice screens: the setup, where a grown-up chooses a
// practice set, and the round that plays it.

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/View.h"

namespace mathquiz::scenes {

void SetupPracticeSetup(platform::Engine& engine);
void SetupPracticeRound(platform::Engine& engine);

// A row of the setup's options as its layout sees it: its heading's name, its options'
// names in order, how many stand on one line in the first picture, and the least width
// one of them takes (its caption must fit).
struct PracticeOptionRow {
    std::string heading;
    std::vector<std::string> options;
    int perLine;
    float leastWidth;
};
std::vector<PracticeOptionRow> PracticeOptionRows();

// Their layouts for a view of any size (PracticeLayouts.cpp).
void LayOutPracticeSetup(platform::Engine& engine, const platform::View& view);
void LayOutPracticeRound(platform::Engine& engine, const platform::View& view);

}  // namespace mathquiz::scenes
