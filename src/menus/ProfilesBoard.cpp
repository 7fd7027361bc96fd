/*
 * Draws the children kept by the engine's profiles and turns the screen's buttons into changes to
 * them. Update compares the profiles' version with the one last drawn, so a change reaches the
 * rows with no direct call from the method that made it. Adding and renaming share one name panel:
 * an Ask method fills it, ChoosePicture alters the choice, and ConfirmName reads renaming_ to tell
 * the two apart. Removal works in the same two steps through removing_.
 */
#include "menus/ProfilesBoard.h"

#include "menus/Languages.h"
#include "platform/Engine.h"
#include "quiz/Wiring.h"
#include "scenes/Pictures.h"

namespace mathquiz {

void ProfilesBoard::Update(float /*dt*/) {
    if (ProfilesOf(engine()).version() != shown_) {
        Refresh();
    }
}

void ProfilesBoard::Refresh() {
    const Profiles& profiles = ProfilesOf(engine());
    shown_ = profiles.version();
    const auto& list = profiles.list();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& row = rows[i];
        if (row.object == nullptr) {
            continue;
        }
        row.object->SetActive(i < list.size());
        if (i < list.size()) {
            // Of the row's pointers just object is tested above, so a row that has one must have
            // its picture and name wired as well.
            scenes::SetPicture(*row.picture, list[i].picture);
            row.name->SetText(list[i].name);
        }
    }
    if (addButton != nullptr) {
        addButton->SetInteractable(list.size() < kMaxProfiles);
    }
}

void ProfilesBoard::OpenNamePanel(const std::string& text, int picture) {
    if (field != nullptr) {
        field->SetText(text);
    }
    SetText(problem, "");
    ChoosePicture(picture);
    Show(namePanel, true);
}

void ProfilesBoard::AskToAdd() {
    const Profiles& profiles = ProfilesOf(engine());
    if (profiles.list().size() >= kMaxProfiles) {
        return;
    }
    // An empty renaming_ is what makes ConfirmName add a child, so a name left from a cancelled
    // rename has to go first.
    renaming_.clear();
    if (const auto title = TextFor(engine().Settings(), "Yeni çocuk", "New child")) {
        SetText(nameTitle, *title);
    }
    // A picture no child has yet, where one is left.
    int picture = 0;
    // With pictures 0 and 2 taken the search stops at 1; with all of them taken, picture stays 0
    // and is shared.
    for (int p = 0; p < kPictures; ++p) {
        bool taken = false;
        for (const Profile& child : profiles.list()) {
            taken = taken || child.picture == p;
        }
        if (!taken) {
            picture = p;
            break;
        }
    }
    OpenNamePanel("", picture);
}

void ProfilesBoard::AskToRename(std::size_t row) {
    const auto& list = ProfilesOf(engine()).list();
    if (row >= list.size()) {
        return;
    }
    renaming_ = list[row].name;
    if (const auto title = TextFor(engine().Settings(), "Adını değiştir", "Rename")) {
        SetText(nameTitle, *title);
    }
    OpenNamePanel(list[row].name, list[row].picture);
}

void ProfilesBoard::ChoosePicture(int picture) {
    picture_ = picture >= 0 && picture < kPictures ? picture : 0;
    for (int p = 0; p < kPictures; ++p) {
        Show(pictureMarks[static_cast<std::size_t>(p)], p == picture_);
    }
}

void ProfilesBoard::ConfirmName() {
    Profiles& profiles = ProfilesOf(engine());
    const std::string name = field != nullptr ? field->text() : std::string();
    std::string problemText;
    if (renaming_.empty()) {
        problemText = profiles.Add(name, picture_);
    } else {
        problemText = profiles.Rename(renaming_, name);
        if (problemText.empty()) {
            std::string clean;
            // The child goes by the new name once Rename succeeds, so the picture is stored under
            // the cleaned form of what was typed, with renaming_ as the fallback.
            profiles.SetPicture(CleanName(name, clean).value_or(renaming_), picture_);
        }
    }
    if (problemText.empty()) {
        Show(namePanel, false);
        return;
    }
    // The start of the English problem text picks the translated message; a problem that begins in
    // any other way gets the one about length.
    const bool taken = problemText.rfind("there is already", 0) == 0;
    const auto said = taken
                          ? TextFor(engine().Settings(), "Bu ad zaten var.", "That name is taken.")
                          : TextFor(engine().Settings(), "Bir ad yaz (1 ile 20 harf).",
                                    "Type a name (1 to 20 letters).");
    SetText(problem, said.value_or(problemText));
}

void ProfilesBoard::CancelName() {
    Show(namePanel, false);
}

void ProfilesBoard::AskToRemove(std::size_t row) {
    const auto& list = ProfilesOf(engine()).list();
    if (row >= list.size()) {
        return;
    }
    // A name still finds the child if the rows shift before the answer comes; a row number would
    // not.
    removing_ = list[row].name;
    const bool last = list.size() == 1;
    const auto text =
        last ? TextFor(engine().Settings(), "Son çocuk silinemez.", "The last child stays.")
             : TextFor(engine().Settings(), removing_ + " ve tüm ilerlemesi silinsin mi?",
                       "Remove " + removing_ + " and all their progress?");
    SetText(removeText, text.value_or(removing_));
    Show(removePanel, true);
}

void ProfilesBoard::ConfirmRemove() {
    if (!removing_.empty()) {
        ProfilesOf(engine()).Remove(removing_);
    }
    removing_.clear();
    Show(removePanel, false);
}

void ProfilesBoard::KeepChild() {
    removing_.clear();
    Show(removePanel, false);
}

}  // namespace mathquiz
