#include "frontend/common/Mirror.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "access/SpokenWords.h"
#include "frontend/common/DrawTransform.h"
#include "frontend/common/Keyboard.h"
#include "menus/Languages.h"
#include "platform/Controls.h"
#include "platform/Localization.h"
#include "platform/Role.h"

namespace mathquiz::frontend {
namespace {

using platform::GameObject;
using Kind = platform::Role::Kind;

constexpr std::string_view kRightMark = "<sprite=1>";
constexpr std::string_view kWrongMark = "<sprite=0>";

// The words of a role, for a button that has no caption.
std::string RoleWords(Kind kind, bool turkish) {
    switch (kind) {
        case Kind::Pass:
            return turkish ? "Pas" : "Pass";
        case Kind::Pause:
            return turkish ? "Duraklat" : "Pause";
        case Kind::Resume:
            return turkish ? "Devam et" : "Resume";
        case Kind::Restart:
            return turkish ? "Yeniden başlat" : "Restart";
        case Kind::PlayAgain:
            return turkish ? "Tekrar oyna" : "Play again";
        case Kind::MainMenu:
            return turkish ? "Ana menü" : "Main menu";
        case Kind::Back:
            return turkish ? "Geri" : "Back";
        case Kind::Yes:
            return turkish ? "Evet" : "Yes";
        case Kind::No:
            return turkish ? "Hayır" : "No";
        case Kind::Quit:
            return turkish ? "Çıkış" : "Quit";
        case Kind::Answer:
            return turkish ? "Cevap" : "Answer";
        default:  // a role whose button's caption says it all
            break;
    }
    return {};
}

bool Visible(const GameObject& object) {
    if (!object.activeInHierarchy()) {
        return false;
    }
    float alpha = 1.0f;
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        alpha *= std::clamp(at->animAlpha, 0.0f, 1.0f);
    }
    return alpha > 0.05f;
}

bool Within(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

bool InsideButton(const GameObject& object) {
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (at->GetComponent<platform::Button>() != nullptr) {
            return true;
        }
    }
    return false;
}

void Collapse(std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == ' ' && (out.empty() || out.back() == ' ')) {
            continue;
        }
        out.push_back(c);
    }
    while (!out.empty() && out.back() == ' ') {
        out.pop_back();
    }
    text = std::move(out);
}

void ReplaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size())) {
        text.replace(at, what.size(), with);
    }
}

// The caption of a button: the texts of the shown labels on it and beneath it, and
// whether a lone check mark among them marks it as the switch in effect.
struct Caption {
    std::string text;
    bool isSwitch = false;  // it carries a check mark, shown or not
    bool checked = false;   // the check mark shows
};

void GatherCaption(const GameObject& object, bool turkish, Caption& caption) {
    const auto* label = object.GetComponent<platform::Label>();
    if (label != nullptr && label->text() == kRightMark) {
        caption.isSwitch = true;
        caption.checked = caption.checked || Visible(object);
        return;
    }
    if (!Visible(object)) {
        return;
    }
    if (label != nullptr) {
        const std::string text = ReadableText(label->text(), turkish);
        if (!text.empty()) {
            caption.text += caption.text.empty() ? text : " " + text;
        }
    }
    for (const auto& child : object.children()) {
        if (!child->destroyed()) {
            GatherCaption(*child, turkish, caption);
        }
    }
}

// "Answer: 56", in a duel "Player 2, answer: 56"; a caption where there is one, else the
// role's words ("Pause").
std::string ButtonName(const platform::Role& role, const std::string& caption, bool twoPlayers,
                       bool turkish) {
    const std::string player = std::to_string(role.player);
    const bool whose = twoPlayers && role.player > 0;
    if (role.kind == Kind::Answer) {
        if (whose) {
            return (turkish ? player + ". Oyuncu, cevap: " : "Player " + player + ", answer: ") +
                   caption;
        }
        return RoleWords(role.kind, turkish) + ": " + caption;
    }
    // The pause button's caption is a picture of two bars: its role says what it does.
    const std::string name =
        caption.empty() || role.kind == Kind::Pause ? RoleWords(role.kind, turkish) : caption;
    if (whose && !name.empty()) {
        return (turkish ? player + ". Oyuncu, " : "Player " + player + ", ") + name;
    }
    return name;
}

// A toggle's choice shows as the ring round it, which its screen builds beside it and
// names after it ("<button> Ring"), shown while it is chosen.
bool ChosenRingShows(const GameObject& button) {
    const GameObject* parent = button.parent();
    if (parent == nullptr) {
        return false;
    }
    for (const auto& sibling : parent->children()) {
        if (!sibling->destroyed() && sibling->name == button.name + " Ring") {
            return sibling->activeInHierarchy();
        }
    }
    return false;
}

platform::Rect Output(const Letterbox& box, const platform::Rect& canvas) {
    const platform::Vec2 a = box.ToOutput({canvas.x, canvas.y});
    const platform::Vec2 b = box.ToOutput({canvas.x + canvas.w, canvas.y + canvas.h});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

}  // namespace

std::string ReadableText(const std::string& text, bool turkish) {
    std::string out = text;
    ReplaceAll(out, kRightMark, turkish ? " (doğru)" : " (right)");
    ReplaceAll(out, kWrongMark, turkish ? " (yanlış)" : " (wrong)");
    // A question's operators as a screen reader reads them: "7 × 8 = ?" is "7 times 8
    // equals"; elsewhere "1 / 20" stays a count.
    if (out.find(" = ") != std::string::npos) {
        ReplaceAll(out, " x ", " × ");
        ReplaceAll(out, " / ", " ÷ ");
        ReplaceAll(out, " - ", " − ");
    }
    ReplaceAll(out, "\n", " ");
    Collapse(out);
    // A caption that is a lone operator sign says its word ("times" for "x").
    const std::string_view word =
        access::OperatorWord(out == "×"   ? "x"
                             : out == "÷" ? "/"
                             : out == "−" ? "-"
                                          : out,
                             turkish ? access::Tongue::Turkish : access::Tongue::English);
    return word.empty() ? out : std::string(word);
}

Mirror MirrorOf(const platform::Engine& engine, const Letterbox& box) {
    Mirror mirror;
    const std::string language = platform::CurrentLanguage(engine.Settings());
    if (language != kTurkish && language != kEnglish) {
        return mirror;
    }
    const bool turkish = language == kTurkish;
    mirror.language = turkish ? "tr" : "en";

    // Draw order, for what lies over what.
    std::vector<GameObject*> order;
    std::unordered_map<const GameObject*, std::size_t> drawnAt;
    engine.ForEachObject([&](GameObject& object) {
        drawnAt[&object] = order.size();
        order.push_back(&object);
    });

    std::vector<GameObject*> shown;
    bool twoPlayers = false;
    for (GameObject* object : order) {
        if (!Visible(*object)) {
            continue;
        }
        const GameObject* top = engine.HitTest(object->rect.Centre());
        if (const auto* button = object->GetComponent<platform::Button>()) {
            // A button counts where a press at its middle reaches it, as a key's does.
            if (top == object) {
                shown.push_back(object);
                twoPlayers = twoPlayers || button->role.player == 2;
            }
            continue;
        }
        const auto* label = object->GetComponent<platform::Label>();
        if (label == nullptr || InsideButton(*object) ||
            ReadableText(label->text(), turkish).empty()) {
            continue;
        }
        // A text is seen unless something that takes presses lies over its middle.
        if (top == nullptr || Within(*object, *top) || drawnAt[top] < drawnAt[object]) {
            shown.push_back(object);
        }
    }

    for (const auto& row : ReadingRows(std::move(shown))) {
        for (GameObject* object : row) {
            MirrorItem item;
            item.object = object->name;
            item.rect = Output(box, CanvasRect(*object));
            if (const auto* button = object->GetComponent<platform::Button>()) {
                item.kind = MirrorItem::Kind::Button;
                item.enabled = button->interactable();
                Caption caption;
                GatherCaption(*object, turkish, caption);
                item.name = button->spokenName.empty()
                                ? ButtonName(button->role, caption.text, twoPlayers, turkish)
                                : button->spokenName;
                if (item.name.empty()) {
                    item.name = object->name;  // a button the game gave no words
                }
                if (caption.isSwitch) {
                    item.pressed = caption.checked;
                } else if (button->role.kind == Kind::Toggle) {
                    item.pressed = ChosenRingShows(*object);
                }
            } else {
                item.kind = MirrorItem::Kind::Text;
                item.name = ReadableText(object->GetComponent<platform::Label>()->text(), turkish);
            }
            mirror.items.push_back(std::move(item));
        }
    }
    return mirror;
}

nlohmann::json MirrorJson(const Mirror& mirror) {
    nlohmann::json items = nlohmann::json::array();
    for (const MirrorItem& item : mirror.items) {
        // Whole output pixels: a sub-pixel drift of an animation changes nothing to read.
        nlohmann::json entry{{"kind", item.kind == MirrorItem::Kind::Button ? "button" : "text"},
                             {"object", item.object},
                             {"name", item.name},
                             {"rect",
                              {std::lround(item.rect.x), std::lround(item.rect.y),
                               std::lround(item.rect.w), std::lround(item.rect.h)}}};
        if (item.kind == MirrorItem::Kind::Button) {
            entry["enabled"] = item.enabled;
            if (item.pressed) {
                entry["pressed"] = *item.pressed;
            }
        }
        items.push_back(std::move(entry));
    }
    return {{"language", mirror.language}, {"items", std::move(items)}};
}

}  // namespace mathquiz::frontend
