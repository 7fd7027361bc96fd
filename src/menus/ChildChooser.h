#pragma once
// ChildChooser: the "Who is playing?" screen's buttons, one a child in the order they
// were added, each with the child's picture and name; a tap makes that child the one
// playing and goes to the main menu. ChildBadge: the main menu's picture and name of the
// child playing, which leads to the chooser when tapped. Both follow the list of children
// as it changes.
//
// Touches: the engine's children (ProfilesOf); the objects the scene setup wires.

#include <array>

#include "platform/Component.h"
#include "platform/Controls.h"
#include "platform/GameObject.h"
#include "progress/Profiles.h"

namespace mathquiz {

class LoadScene;

class ChildChooser : public platform::Component {
  public:
    struct Slot {
        platform::GameObject* object = nullptr;   // the button, hidden when no child is here
        platform::GameObject* picture = nullptr;  // made by scenes::Picture
        platform::Label* name = nullptr;
    };
    std::array<Slot, kMaxProfiles> slots{};
    LoadScene* load = nullptr;  // the screen's way back to the main menu

    void Start() override { Refresh(); }
    void Update(float dt) override;
    // The button of slot i: that child plays.
    void Choose(std::size_t slot);

  private:
    void Refresh();
    unsigned shown_ = ~0u;  // the version of the list shown
};

class ChildBadge : public platform::Component {
  public:
    platform::GameObject* picture = nullptr;
    platform::Label* name = nullptr;

    void Start() override { Refresh(); }
    void Update(float dt) override;

  private:
    void Refresh();
    unsigned shown_ = ~0u;
};

}  // namespace mathquiz
