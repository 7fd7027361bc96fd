#pragma once
// ProfilesBoard: the Profiles screen. A row for each child (picture, name, Rename and
// Remove), the Add button while fewer than eight children play here, and two panels: the
// name panel, where a name is typed into the text field and a picture chosen (for a new
// child, or a child renamed), and the question asked once more before a child is removed
// with all their progress.
//
// Touches: the engine's children (ProfilesOf) and the "language" setting; the objects the
// scene setup wires.

#include <array>
#include <cstddef>
#include <string>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"
#include "platform/TextField.h"
#include "progress/Profiles.h"

namespace mathquiz {

class ProfilesBoard : public platform::Component {
  public:
    struct Row {
        platform::GameObject* object = nullptr;   // hidden when no child is here
        platform::GameObject* picture = nullptr;  // made by scenes::Picture
        platform::Label* name = nullptr;
    };
    std::array<Row, kMaxProfiles> rows{};
    platform::Button* addButton = nullptr;

    platform::GameObject* namePanel = nullptr;
    platform::Label* nameTitle = nullptr;  // "New child" or "Rename"
    platform::TextField* field = nullptr;
    platform::Label* problem = nullptr;                           // why a name was not taken
    std::array<platform::GameObject*, kPictures> pictureMarks{};  // the ring of the chosen one

    platform::GameObject* removePanel = nullptr;
    platform::Label* removeText = nullptr;

    void Start() override { Refresh(); }
    void Update(float dt) override;

    void AskToAdd();
    void AskToRename(std::size_t row);
    void ChoosePicture(int picture);
    // The name panel's OK (and Enter in the field): adds or renames, or says why not.
    void ConfirmName();
    void CancelName();
    void AskToRemove(std::size_t row);
    void ConfirmRemove();
    void KeepChild();

    int chosenPicture() const { return picture_; }

  private:
    void Refresh();
    void OpenNamePanel(const std::string& text, int picture);
    unsigned shown_ = ~0u;
    std::string renaming_;  // the child being renamed; empty while adding
    std::string removing_;  // the child asked about
    int picture_ = 0;
};

}  // namespace mathquiz
