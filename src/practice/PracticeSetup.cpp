/*
 * Keeps one practice set in set_ and lets the screen's controls change, keep, share or play it.
 * Switch applies a tap to set_, Chosen answers from set_ which options are on, and Refresh
 * rewrites the buttons, rings, names and kept rows from that state. The kept sets live in the
 * engine's practice book and are read from it again at each refresh. The message line stands
 * apart: Refresh leaves it alone, so a message stays until a later choice clears it or another one
 * replaces it.
 */
#include "practice/PracticeSetup.h"

#include <algorithm>

#include "menus/Languages.h"
#include "platform/Engine.h"
#include "platform/Localization.h"
#include "quiz/Wiring.h"

namespace mathquiz {
namespace {

// Adds the value if it is missing, else takes it out, but leaves a list of one as it is. Sorting
// after an insertion restores the enum's order, which matters because two sets compare equal only
// with their lists in the same order: switching Subtraction on in {Addition, Division} gives
// {Addition, Subtraction, Division}.
template <class Enum>
void Flip(std::vector<Enum>& list, Enum value) {
    const auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) {
        list.push_back(value);
        std::sort(list.begin(), list.end());
    } else if (list.size() > 1) {  // the last one stays
        list.erase(it);
    }
}

}  // namespace

// A refused document does not stop the screen from opening: it starts with the book's last set
// either way, and the refusal only adds a message.
void PracticeSetup::Start() {
    PracticeBook& book = PracticeBookOf(engine());
    set_ = book.Last();
    const std::string refused = book.TakeRefusal();
    if (!refused.empty()) {
        Say("Bu alıştırma açılamadı: " + refused,
            "This practice set could not be opened: " + refused);
    }
    HideKept();
    Refresh();
}

// Refreshing on every update lets a change of the language or of the kept sets show without anyone
// having to announce it.
void PracticeSetup::Update(float /*dt*/) {
    Refresh();
}

// The language is picked when the message is written, so a message already shown is not translated
// by a later change. Where TextFor has no text for the language, the line is emptied.
void PracticeSetup::Say(const std::string& turkish, const std::string& english) {
    SetText(message, TextFor(engine().Settings(), turkish, english).value_or(""));
}

// Reads value in the same way as Switch writes it, so the two switches have to change together.
// For Answers, 0 means four choices and any other value means typed.
bool PracticeSetup::Chosen(Choice choice, int value) const {
    switch (choice) {
        case Choice::Operation:
            return set_.Has(static_cast<PracticeOperation>(value));
        case Choice::Table:
            return std::find(set_.tables.begin(), set_.tables.end(), value) != set_.tables.end();
        case Choice::Largest:
            return set_.largest == value;
        case Choice::Shape:
            return set_.Has(static_cast<PracticeShape>(value));
        case Choice::Answers:
            return set_.typed == (value != 0);
        case Choice::Seconds:
            return set_.seconds == value;
        case Choice::Length:
            return set_.length == value;
    }
    return false;
}

// Applies one tap to the set. Lists are toggled, while the largest number, answers, seconds and
// length simply take the new value, so tapping the chosen one again changes nothing.
void PracticeSetup::Switch(Choice choice, int value) {
    switch (choice) {
        case Choice::Operation:
            Flip(set_.operations, static_cast<PracticeOperation>(value));
            // A set without tables, such as one of addition alone, has nothing to ask once
            // multiplication or division is switched on, so it gets the default 2, 5 and 10.
            // Tables already chosen are kept.
            if (set_.UsesTables() && set_.tables.empty()) {
                set_.tables = DefaultPracticeSet().tables;
            }
            break;
        case Choice::Table: {
            const auto it = std::find(set_.tables.begin(), set_.tables.end(), value);
            if (it == set_.tables.end()) {
                set_.tables.push_back(value);
                std::sort(set_.tables.begin(), set_.tables.end());
            } else if (set_.tables.size() > 1) {
                set_.tables.erase(it);
            }
            break;
        }
        case Choice::Largest:
            set_.largest = value;
            break;
        case Choice::Shape:
            Flip(set_.shapes, static_cast<PracticeShape>(value));
            break;
        case Choice::Answers:
            set_.typed = value != 0;
            break;
        case Choice::Seconds:
            set_.seconds = value;
            break;
        case Choice::Length:
            set_.length = value;
            break;
    }
    // The old message spoke of the set as it was before this choice.
    SetText(message, "");
    Refresh();
}

// Redraws from set_ and the book without changing either, so it can be called at any time and as
// often as needed.
void PracticeSetup::Refresh() {
    for (const Toggle& toggle : toggles) {
        const bool chosen = Chosen(toggle.choice, toggle.value);
        if (toggle.button != nullptr) {
            toggle.button->colors.normalColor = chosen ? chosenFace : otherFace;
        }
        // An option off this page keeps its ring out of sight too.
        Show(toggle.ring,
             chosen && toggle.button != nullptr && toggle.button->gameObject().activeSelf());
    }
    const platform::SettingsStore& settings = engine().Settings();
    const std::string language = platform::CurrentLanguage(settings);
    const bool turkish = language == kTurkish;
    // The name stays blank for a language other than Turkish or English, since PracticeSetName can
    // only tell those two apart.
    SetText(name, language == kTurkish || language == kEnglish ? PracticeSetName(set_, turkish)
                                                               : std::string());
    const std::vector<PracticeSet>& kept = PracticeBookOf(engine()).Kept();
    // Row i shows kept set i, the same index ChooseKept reads, and rows past the end of the list
    // are hidden. With three kept sets, rows 0 to 2 show.
    for (std::size_t i = 0; i < keptRows.size(); ++i) {
        Show(keptRows[i], i < kept.size());
        if (i < kept.size()) {
            SetText(keptNames[i], PracticeSetName(kept[i], turkish));
        }
    }
    if (pageCaption != nullptr) {
        const auto caption = page == 0 ? TextFor(settings, "Diğer", "More")
                                       : TextFor(settings, "Sayılar", "Numbers");
        pageCaption->SetText(caption.value_or(""));
    }
    if (keptEmpty != nullptr) {
        keptEmpty->gameObject().SetActive(kept.empty());
    }
}

void PracticeSetup::StartRound() {
    StartPractice(engine(), {set_, {}}, false);
}

void PracticeSetup::KeepSet() {
    PracticeBook& book = PracticeBookOf(engine());
    // The 8 is written out in both refusal texts, so a change of PracticeBook::kMostKept has to be
    // made there too.
    if (book.Keep(set_)) {
        Say("Alıştırma saklandı.", "The set is kept.");
    } else {
        Say("En çok 8 alıştırma saklanır: önce birini sil.",
            "Up to 8 sets are kept: remove one first.");
    }
}

std::string PracticeSetup::ShareLink() const {
    const std::string document = PracticeSetToText(set_);
    const std::string address = engine().host().PageAddress();
    // base64url uses only letters, digits, "-" and "_", so the quotes and braces of the JSON need
    // no escaping in the link.
    return address.empty() ? document : address + "#practice=" + Base64UrlEncode(document);
}

void PracticeSetup::ShareSet() {
    switch (engine().ShareText(ShareLink())) {
        case platform::Host::Shared::Offered:
            Say("Bağlantı paylaşıma hazır.", "The link is ready to share.");
            break;
        case platform::Host::Shared::Copied:
            // The same test as in ShareLink, so the message says "link" only when a link was what
            // got copied.
            if (engine().host().PageAddress().empty()) {
                Say("Alıştırma panoya kopyalandı.", "The set is copied to the clipboard.");
            } else {
                Say("Bağlantı panoya kopyalandı.", "The link is copied to the clipboard.");
            }
            break;
        case platform::Host::Shared::Not:
            Say("Burada pano yok.", "There is no clipboard here.");
            break;
    }
}

void PracticeSetup::TurnPage() {
    // Swaps 0 and 1, the only two values page may hold.
    page = 1 - page;
    if (layOut != nullptr) {
        layOut(engine());
    }
    // Has to follow layOut: a ring shows only while its button is active, and the layout decides
    // which buttons are on the page.
    Refresh();
}

void PracticeSetup::ShowKept() {
    Show(keptPanel, true);
    Refresh();
}

void PracticeSetup::HideKept() {
    Show(keptPanel, false);
}

void PracticeSetup::ChooseKept(std::size_t index) {
    const std::vector<PracticeSet>& kept = PracticeBookOf(engine()).Kept();
    // A row may be tapped with no kept set behind it, and such an index is ignored with the panel
    // left open.
    if (index >= kept.size()) {
        return;
    }
    // A copy, so removing the kept set later does not touch the set on the screen.
    set_ = kept[index];
    HideKept();
    SetText(message, "");
    Refresh();
}

// Leaves the panel open and set_ as it is. The refresh moves the remaining names up to their new
// rows.
void PracticeSetup::RemoveKept(std::size_t index) {
    PracticeBookOf(engine()).Remove(index);
    Refresh();
}

}  // namespace mathquiz
