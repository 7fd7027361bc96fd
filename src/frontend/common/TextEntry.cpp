/*
 * Hands typing to whichever text field the engine is showing. The editing calls look the field up
 * afresh each time and keep no pointer to it, so a field that has come or gone between two calls
 * is noticed. With no field shown they change nothing and return false.
 */
#include "frontend/common/TextEntry.h"

#include "platform/TextField.h"

namespace mathquiz::frontend {

bool TypeText(platform::Engine& engine, std::string_view utf8) {
    platform::TextField* field = platform::ShownTextField(engine);
    if (field == nullptr) {
        return false;
    }
    field->Insert(utf8);
    return true;
}

bool EraseTyped(platform::Engine& engine) {
    platform::TextField* field = platform::ShownTextField(engine);
    if (field == nullptr) {
        return false;
    }
    field->EraseLast();
    return true;
}

bool SubmitTyped(platform::Engine& engine) {
    platform::TextField* field = platform::ShownTextField(engine);
    if (field == nullptr) {
        return false;
    }
    field->Submit();
    return true;
}

bool SetTyped(platform::Engine& engine, std::string_view utf8) {
    platform::TextField* field = platform::ShownTextField(engine);
    if (field == nullptr) {
        return false;
    }
    field->SetText(utf8);
    return true;
}

bool TypingTakes(const platform::Engine& engine, Key key) {
    if (platform::ShownTextField(engine) == nullptr) {
        return false;
    }
    switch (key) {
        // Moving and leaving stay with the caller even while a field is shown. Backspace falls to
        // the default with the typing keys, and so does a Key added later until it is listed here.
        case Key::Escape:
        case Key::Tab:
        case Key::BackTab:
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
            return false;
        default:
            return true;  // digits, P, Space type; Enter submits
    }
}

}  // namespace mathquiz::frontend
