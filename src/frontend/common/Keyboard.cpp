#include "frontend/common/Keyboard.h"

#include <cstdint>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/Controls.h"
#include "platform/Role.h"
#include "scenes/KeyRoles.h"

namespace mathquiz::frontend {
namespace {

using platform::Engine;
using platform::GameObject;

// The one hold the keys make, beside the pointers' own.
constexpr std::int64_t kKeyHold = -2;

struct NamedKey {
    std::string_view name;
    Key key;
};

constexpr std::array<NamedKey, 31> kNames{{
    {"5", Key::Digit5},
    {"6", Key::Digit6},
    {"Backspace", Key::Backspace},
    {"1", Key::Answer1},
    {"2", Key::Answer2},
    {"3", Key::Answer3},
    {"4", Key::Answer4},
    {"7", Key::SecondAnswer1},
    {"8", Key::SecondAnswer2},
    {"9", Key::SecondAnswer3},
    {"0", Key::SecondAnswer4},
    {"P", Key::Pass},
    {"p", Key::Pass},
    {"Escape", Key::Escape},
    {"Esc", Key::Escape},
    {"GoBack", Key::Escape},
    {"BrowserBack", Key::Escape},
    {"Enter", Key::Enter},
    {"Space", Key::Space},
    {" ", Key::Space},
    {"Spacebar", Key::Space},
    {"Tab", Key::Tab},
    {"Shift+Tab", Key::BackTab},
    {"Up", Key::Up},
    {"ArrowUp", Key::Up},
    {"Down", Key::Down},
    {"ArrowDown", Key::Down},
    {"Left", Key::Left},
    {"ArrowLeft", Key::Left},
    {"Right", Key::Right},
    {"ArrowRight", Key::Right},
}};

// A keypad's key of that digit.
platform::Role DigitKey(int digit) {
    return {.kind = platform::Role::Kind::Digit, .place = digit + 1};
}

// The roles a key acts on, in the order to try them: an answer key its answer (or its
// digit on a keypad), P the pass, and Escape and Enter what the game puts first on a
// screen.
std::vector<platform::Role> RolesFor(Key key) {
    using Kind = platform::Role::Kind;
    switch (key) {
        case Key::Answer1:
        case Key::Answer2:
        case Key::Answer3:
        case Key::Answer4: {
            const int place = static_cast<int>(key) - static_cast<int>(Key::Answer1) + 1;
            return {{.kind = Kind::Answer, .player = 1, .place = place}, DigitKey(place)};
        }
        case Key::SecondAnswer1:
        case Key::SecondAnswer2:
        case Key::SecondAnswer3:
        case Key::SecondAnswer4: {
            const int place = static_cast<int>(key) - static_cast<int>(Key::SecondAnswer1) + 1;
            return {{.kind = Kind::Answer, .player = 2, .place = place},
                    DigitKey(place == 4 ? 0 : 6 + place)};
        }
        case Key::Digit5:
            return {DigitKey(5)};
        case Key::Digit6:
            return {DigitKey(6)};
        case Key::Backspace:
            return {{.kind = Kind::Erase}};
        case Key::Pass:
            return {{.kind = Kind::Pass}};
        case Key::Escape:
            return {scenes::kEscapeRoles.begin(), scenes::kEscapeRoles.end()};
        case Key::Enter:
            return {scenes::kEnterRoles.begin(), scenes::kEnterRoles.end()};
        default:
            return {};
    }
}

// Whether a press at the object's centre reaches the object itself.
bool OnTop(const Engine& engine, const GameObject& object) {
    return engine.HitTest(object.rect.Centre()) == &object;
}

// The first shown button of that role that is on top at its centre, or nullptr.
GameObject* OnTopWithRole(const Engine& engine, const platform::Role& role) {
    GameObject* found = nullptr;
    engine.ForEachObject([&](GameObject& object) {
        const auto* button = object.GetComponent<platform::Button>();
        if (found == nullptr && button != nullptr && button->role.Fits(role) &&
            object.activeInHierarchy() && OnTop(engine, object)) {
            found = &object;
        }
    });
    return found;
}

// Presses the object at its centre; the name of the button whose operation ran.
std::optional<std::string> PressAtCentre(Engine& engine, GameObject& object) {
    std::string name = object.name;
    if (engine.Press(object.rect.Centre()).pressed) {
        return name;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::vector<GameObject*>> ReadingRows(std::vector<GameObject*> buttons) {
    std::stable_sort(buttons.begin(), buttons.end(), [](const GameObject* a, const GameObject* b) {
        return a->rect.Centre().y < b->rect.Centre().y;
    });
    std::vector<std::vector<GameObject*>> rows;
    for (GameObject* button : buttons) {
        if (!rows.empty()) {
            const GameObject* first = rows.back().front();
            const float apart = button->rect.Centre().y - first->rect.Centre().y;
            if (apart < std::min(first->rect.h, button->rect.h) / 2.0f) {
                rows.back().push_back(button);
                continue;
            }
        }
        rows.push_back({button});
    }
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const GameObject* a, const GameObject* b) {
            return a->rect.x < b->rect.x;
        });
    }
    return rows;
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (const NamedKey& entry : kNames) {
        if (entry.name == name) {
            return entry.key;
        }
    }
    return std::nullopt;
}

bool RepeatsWhenHeld(Key key) {
    return key == Key::Tab || key == Key::BackTab || key == Key::Up || key == Key::Down ||
           key == Key::Left || key == Key::Right;
}

std::vector<GameObject*> Keyboard::Focusable(const Engine& engine) {
    std::vector<GameObject*> buttons;
    engine.ForEachObject([&](GameObject& object) {
        if (object.activeInHierarchy() && object.GetComponent<platform::Button>() != nullptr &&
            OnTop(engine, object)) {
            buttons.push_back(&object);
        }
    });
    std::vector<GameObject*> ordered;
    for (const auto& row : ReadingRows(std::move(buttons))) {
        ordered.insert(ordered.end(), row.begin(), row.end());
    }
    return ordered;
}

GameObject* Keyboard::Focused(const Engine& engine) const {
    const std::vector<GameObject*> buttons = Focusable(engine);
    for (GameObject* button : buttons) {
        if (button->name == focus_) {
            return button;
        }
    }
    // The focused button has gone (another screen, a panel over it): a question opens on
    // its answer that keeps things as they are, anything else on its first button.
    for (GameObject* button : buttons) {
        const auto* control = button->GetComponent<platform::Button>();
        if (control != nullptr && control->role.Fits({.kind = platform::Role::Kind::No})) {
            return button;
        }
    }
    return buttons.empty() ? nullptr : buttons.front();
}

const GameObject* Keyboard::Ring(const Engine& engine) const {
    return ringShown_ ? Focused(engine) : nullptr;
}

void Keyboard::Move(const Engine& engine, Key key) {
    GameObject* current = Focused(engine);
    if (!ringShown_ || current == nullptr) {
        // The first key shows the ring where the focus is, without moving it.
        ringShown_ = true;
        focus_ = current != nullptr ? current->name : std::string();
        return;
    }
    const auto rows = ReadingRows(Focusable(engine));
    std::size_t row = 0;
    std::size_t column = 0;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            if (rows[r][c] == current) {
                row = r;
                column = c;
            }
        }
    }
    std::vector<GameObject*> ordered;
    for (const auto& each : rows) {
        ordered.insert(ordered.end(), each.begin(), each.end());
    }
    const auto at = static_cast<std::size_t>(std::find(ordered.begin(), ordered.end(), current) -
                                             ordered.begin());
    const std::size_t count = ordered.size();
    GameObject* next = current;
    switch (key) {
        case Key::Tab:
        case Key::Right:
            next = ordered[(at + 1) % count];
            break;
        case Key::BackTab:
        case Key::Left:
            next = ordered[(at + count - 1) % count];
            break;
        case Key::Up:
        case Key::Down: {
            // The nearest button of the row above or below, round from the last to the first.
            const std::size_t target =
                key == Key::Down ? (row + 1) % rows.size() : (row + rows.size() - 1) % rows.size();
            const float x = rows[row][column]->rect.Centre().x;
            next = *std::min_element(rows[target].begin(), rows[target].end(),
                                     [x](const GameObject* a, const GameObject* b) {
                                         return std::abs(a->rect.Centre().x - x) <
                                                std::abs(b->rect.Centre().x - x);
                                     });
            break;
        }
        default:
            break;
    }
    focus_ = next->name;
}

void Keyboard::Release(Engine& engine, Key key) {
    if (key == Key::Enter || key == Key::Space) {
        engine.HoldUp(kKeyHold);
    }
}

std::optional<std::string> Keyboard::Press(Engine& engine, Key key) {
    switch (key) {
        case Key::Tab:
        case Key::BackTab:
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
            Move(engine, key);
            return std::nullopt;
        case Key::Enter:
        case Key::Space:
            // What was typed is given, wherever the ring stands.
            if (key == Key::Enter) {
                if (GameObject* ok =
                        OnTopWithRole(engine, {.kind = platform::Role::Kind::Submit})) {
                    return PressAtCentre(engine, *ok);
                }
            }
            if (GameObject* focused = ringShown_ ? Focused(engine) : nullptr) {
                // Held down as a finger would be, till the key is let go.
                engine.HoldDown(kKeyHold, focused);
                return PressAtCentre(engine, *focused);
            }
            if (key == Key::Space) {
                Move(engine, key);  // shows the ring, so the next Space presses
                return std::nullopt;
            }
            break;
        default:
            break;
    }
    for (const platform::Role& role : RolesFor(key)) {
        if (GameObject* button = OnTopWithRole(engine, role)) {
            return PressAtCentre(engine, *button);
        }
    }
    if (key == Key::Enter) {
        Move(engine, key);  // nothing to play again: Enter shows the ring instead
    }
    return std::nullopt;
}

}  // namespace mathquiz::frontend
