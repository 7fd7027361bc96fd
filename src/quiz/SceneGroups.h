#pragma once
// The groups of play scenes that the quiz components test for, by exact scene name.

#include <string_view>

namespace mathquiz {

// "EasyMathDuel", "MediumMathDuel", "HardMathDuel": two players on one screen.
inline bool IsDuelScene(std::string_view name) {
    return name == "EasyMathDuel" || name == "MediumMathDuel" || name == "HardMathDuel";
}

// "Easy10Seconds", "Medium10Seconds", "Hard10Seconds": every question against a clock.
inline bool IsTenSecondsScene(std::string_view name) {
    return name == "Easy10Seconds" || name == "Medium10Seconds" || name == "Hard10Seconds";
}

}  // namespace mathquiz
