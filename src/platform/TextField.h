#pragma once
// A field the player types a short text into (a child's name), with the device's own
// keyboard: the window's text input on the desktop, a real text field over the canvas in
// a browser, so that a phone's keyboard and its input methods work. The front end finds
// the field that is shown (Engine::Find-like: the first shown one) and hands it what is
// typed; the field keeps only whole UTF-8 characters, no control characters, and at most
// maxCharacters of them, and shows them on its label.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/Controls.h"

namespace platform {

class Engine;

class TextField : public Component {
  public:
    std::size_t maxCharacters = 20;
    Label* display = nullptr;        // shows the text, with a caret after it
    std::function<void()> onSubmit;  // Enter, or the page field's "done"

    const std::string& text() const { return text_; }
    // Replaces the whole text (a browser's field says what it holds now).
    void SetText(std::string_view utf8);
    // Adds typed text at the end.
    void Insert(std::string_view utf8);
    // Takes the last character away.
    void EraseLast();
    void Submit() {
        if (onSubmit) {
            onSubmit();
        }
    }

  private:
    void Show();
    std::string text_;
};

// The field the player types into now: the first one shown, or null.
TextField* ShownTextField(const Engine& engine);

}  // namespace platform
