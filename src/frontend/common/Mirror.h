#pragma once
// The screen as a screen reader needs it: every button the player can press now and
// every text the player can see, in reading order, each named by what it says in the
// game's language and placed where it is drawn. The page keeps it as real elements over
// its canvas, so that a screen reader finds, reads and presses what the picture shows;
// it is built from the scene alone (roles, labels, rects), so every screen has one.
//
// - A button is named by its caption, with its role's words where the role says more
//   ("Answer: 56"; in a duel "Player 2, answer: 56") or where it has no caption (the
//   pause button is "Pause"). A button whose face has no words says its spokenName. A
//   switch whose check mark shows is pressed, and a toggle while the ring round it shows.
// - A text is a shown label outside any button that a panel does not cover. The marks
//   of an answered question are said in words ("(right)").
// - Nothing is listed in a language the game does not speak.

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "frontend/common/Letterbox.h"
#include "platform/Engine.h"

namespace mathquiz::frontend {

struct MirrorItem {
    enum class Kind { Button, Text };
    Kind kind = Kind::Text;
    std::string object;           // the object's name, by which a press finds it
    std::string name;             // what a screen reader says
    platform::Rect rect;          // where it is drawn, in output pixels
    bool enabled = true;          // a button that takes its press now
    std::optional<bool> pressed;  // a switch: whether it is the one in effect
};

struct Mirror {
    std::string language;  // "tr" or "en": the language the names are in, or empty
    std::vector<MirrorItem> items;
};

Mirror MirrorOf(const platform::Engine& engine, const Letterbox& box);

// The mirror for the page: {"language":"en","items":[{"kind":"button","object":NAME,
// "name":"Answer: 56","rect":[x,y,w,h],"enabled":true,"pressed":false}, {"kind":"text",...}]},
// rects in whole output pixels, "pressed" only for switches.
nlohmann::json MirrorJson(const Mirror& mirror);

// A label's text as it is said: the marks in words, spaces run together.
std::string ReadableText(const std::string& text, bool turkish);

}  // namespace mathquiz::frontend
