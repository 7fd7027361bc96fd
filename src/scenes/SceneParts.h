#pragma once
// The building blocks that the menu and play screens share: the palette, the objects
// that cover the whole canvas, texts and captions in both languages, rounded cards and
// buttons with their label. Where each piece goes, and how big it is, stays with the
// screen that places it.

#include <functional>
#include <string>

#include "platform/Controls.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layout.h"

namespace mathquiz::scenes {

// Bright, calm faces with deep navy ink: every text stands well above 4.5:1 against
// the face or card behind it.
inline constexpr platform::Color kBackground{233, 242, 250, 255};  // pale sky
inline constexpr platform::Color kInk{22, 36, 61, 255};            // deep navy
// The ink, see-through: dims what lies under a panel or a confirmation.
inline constexpr platform::Color kOverlay{kInk.r, kInk.g, kInk.b, 200};
inline constexpr platform::Color kCard{255, 255, 255, 255};
inline constexpr platform::Color kYellow{255, 234, 167, 255};
inline constexpr platform::Color kPeach{255, 218, 193, 255};
inline constexpr platform::Color kMint{190, 236, 205, 255};
inline constexpr platform::Color kLavender{221, 212, 247, 255};
inline constexpr platform::Color kBlue{198, 226, 247, 255};
inline constexpr platform::Color kRose{250, 208, 216, 255};

// The whole of the first picture, the portrait view of 1080 x 1920 units, where the
// screens are built; each screen's layout then fills the view it is given.
inline constexpr platform::Rect kFullCanvas{0, 0, 1080, 1920};

// A duel screen is laid out for player 1, in the lower half: player 2's place of a
// rectangle is the same one turned half a turn about the view's centre.
inline platform::Rect ForPlayer(int player, platform::Rect rect) {
    return player == 1 ? rect : platform::TurnedIn(platform::View{}, rect);
}

// A full-canvas panel whose face takes the presses meant for what lies beneath.
platform::GameObject& Panel(platform::Engine& engine, std::string name, platform::Color color);

// The screen's pale background, beneath everything and letting every press through.
void Background(platform::Engine& engine);

// A rounded face that only decorates.
platform::GameObject& Card(platform::GameObject& parent, std::string name, platform::Rect rect,
                           platform::Color color, float radius);

// A wrapping label in the screen's ink unless told otherwise.
platform::Label& Text(platform::GameObject& parent, std::string name, platform::Rect rect,
                      float size, bool bold = false, platform::Color color = kInk);

// A static text of the screen in both languages, shown in the current one.
platform::Label& Caption(platform::GameObject& parent, std::string name, platform::Rect rect,
                         float size, std::string turkish, std::string english, bool bold = false);

struct LabelledButton {
    platform::Button& button;
    platform::Label& label;
};

// A rounded button with its bold label on a child of the same place ("<name> Text").
LabelledButton AddButton(platform::GameObject& parent, const std::string& name, platform::Rect rect,
                         platform::Color face, float radius, float textSize,
                         std::function<void()> onClick);

// The same button with a caption in both languages.
LabelledButton AddCaptionButton(platform::GameObject& parent, const std::string& name,
                                platform::Rect rect, platform::Color face, float radius,
                                float textSize, std::string turkish, std::string english,
                                std::function<void()> onClick);

}  // namespace mathquiz::scenes
