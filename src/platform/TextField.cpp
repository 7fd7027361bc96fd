/*
 * Filters typed bytes down to whole, printable UTF-8 characters and shows the result on the label.
 * SetText empties the text and goes through Insert, so a replaced text meets the same filter and
 * limit as a typed one. Insert and EraseLast both end in Show, which keeps the label in step with
 * text_. Characters and EraseLast rely on text_ being well formed, which holds because Insert is
 * the one place that adds to it.
 */
#include "platform/TextField.h"

#include "platform/Engine.h"

namespace platform {
namespace {

// The length of the UTF-8 character that starts at text[i], or 0 when none starts there.
std::size_t CharacterAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = lead < 0x80             ? 1
                         : (lead & 0xE0) == 0xC0 ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                         : (lead & 0xF8) == 0xF0 ? 4
                                                 : 0;
    // Checked before the loop below, which would otherwise read past the end of a text cut off
    // inside a character.
    if (length == 0 || i + length > text.size()) {
        return 0;
    }
    // The shift leaves only the lead byte's payload bits: for a length of 3, 0x7F >> 3 is 0x0F.
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // The least code each length may carry, indexed by length. It refuses overlong forms: C0 80
    // decodes to 0, below 0x80.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kLeast[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

bool IsControl(std::string_view character) {
    const auto lead = static_cast<unsigned char>(character[0]);
    if (character.size() == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    // U+0080 to U+009F: C2 80 to C2 9F.
    return character.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(character[1]) < 0xA0;
}

std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

void TextField::SetText(std::string_view utf8) {
    text_.clear();
    Insert(utf8);
}

void TextField::Insert(std::string_view utf8) {
    std::size_t count = Characters(text_);
    for (std::size_t i = 0; i < utf8.size() && count < maxCharacters;) {
        const std::size_t length = CharacterAt(utf8, i);
        if (length == 0) {
            ++i;  // a stray byte is no character
            continue;
        }
        const std::string_view character = utf8.substr(i, length);
        if (!IsControl(character)) {
            text_.append(character);
            ++count;
        }
        i += length;
    }
    Show();
}

// Pops continuation bytes until a lead byte has gone: for C3 A9, first A9, then C3. An empty text
// stays empty.
void TextField::EraseLast() {
    while (!text_.empty()) {
        const bool lead = (static_cast<unsigned char>(text_.back()) & 0xC0) != 0x80;
        text_.pop_back();
        if (lead) {
            break;
        }
    }
    Show();
}

void TextField::Show() {
    if (display != nullptr) {
        display->SetText(text_ + "|");
    }
}

TextField* ShownTextField(const Engine& engine) {
    TextField* found = nullptr;
    // Objects without a field leave found null, so the search goes on to the next one.
    engine.ForEachObject([&found](GameObject& object) {
        if (found == nullptr && object.activeInHierarchy() && !object.destroyed()) {
            found = object.GetComponent<TextField>();
        }
    });
    return found;
}

}  // namespace platform
