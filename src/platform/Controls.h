#pragma once
// On-screen controls: images (coloured, rounded rectangles), text labels and buttons.
// They only hold what a front end needs to draw them; the hit testing lives in Engine.

#include <functional>
#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Geometry.h"
#include "platform/Role.h"

namespace platform {

// A filled rectangle with rounded corners: panel backgrounds and button faces.
// A shown image with raycastTarget takes presses, so a panel laid over the play area
// keeps presses from reaching what lies beneath it.
class Image : public Component {
  public:
    Color color{255, 255, 255, 255};
    float cornerRadius = 0.0f;  // canvas units
    bool raycastTarget = true;
};

enum class TextAlign { Left, Center, Right };

// A text label. The inline tags "<sprite=0>" (wrong mark) and "<sprite=1>" (right mark)
// stay in the text; the front end draws them as pictures.
class Label : public Component {
  public:
    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }

    float fontSize = 64.0f;      // units of the view, the height of a line
    float builtFontSize = 0.0f;  // the size the scene setup gave it (0: none given yet)
    Color color{33, 37, 41, 255};
    TextAlign align = TextAlign::Center;
    bool bold = false;
    bool wrap = false;  // wrap onto several lines where the text is wider than the rect
    // Above 0: the text stays on one line, its size shrunk (no further than this) until it
    // fits the rect's width; wrapped only where even this size is too wide.
    float minFontSize = 0.0f;
    // Other texts, a line each, that must fit at the same size as the text: a question's
    // answered forms, so that answering it moves nothing.
    std::string fitsAlso;

  private:
    std::string text_;
};

// The colours a button's face takes in each state. colorMultiplier scales them;
// fadeDuration is how long a change of state takes to blend, in seconds.
struct ColorBlock {
    Color normalColor{255, 255, 255, 255};
    Color highlightedColor{245, 245, 245, 255};
    Color pressedColor{200, 200, 200, 255};
    Color selectedColor{245, 245, 245, 255};
    Color disabledColor{200, 200, 200, 128};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;

    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// A button: its face is the Image on the same object, tinted by the colour block.
// A switched-off (non-interactable) button still takes the press but ignores it.
class Button : public Component {
  public:
    ColorBlock colors;
    std::function<void()> onClick;  // the bound press operation
    // A button that reads where it was pressed (a grid of small cells pressed as one): the
    // point of a press, in the view's units. Without it a press runs onClick; a key or a
    // screen reader's press, which has no point, runs onClick always.
    std::function<void(Vec2)> onPressAt;
    Role role;  // what it is for, as the keyboard finds it
    // What a screen reader says for a button whose face carries no words (a cell of a
    // grid, a picture), in the current language; empty where its caption says it.
    std::string spokenName;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }

    // Runs the press operation if the button is switched on; says whether it ran.
    bool Press() {
        if (!interactable_ || !onClick) {
            return false;
        }
        onClick();
        return true;
    }

    // A press at the point: onPressAt where the button reads the point, else onClick.
    bool PressAt(Vec2 point) {
        if (!interactable_ || !(onPressAt || onClick)) {
            return false;
        }
        if (onPressAt) {
            onPressAt(point);
        } else {
            onClick();
        }
        return true;
    }

  private:
    bool interactable_ = true;
};

}  // namespace platform
