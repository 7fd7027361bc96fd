#pragma once
// A settings switch of two buttons, On and Off, for a whole-number setting that is on
// only when it reads exactly 1 (read aloud, calm motion). Every frame the button in
// effect is white and the other dark grey, like the other switches.
//
// Touches: its setting, and the two buttons' colour blocks (the normal colour only).

#include <string>

#include "platform/Component.h"
#include "platform/Controls.h"

namespace mathquiz {

class SettingSwitch : public platform::Component {
  public:
    std::string key;                        // the setting it switches
    platform::Button* OnButton = nullptr;   // writes 1
    platform::Button* OffButton = nullptr;  // writes 0

    void Awake() override { Refresh(); }
    void Update(float /*dt*/) override { Refresh(); }

    void SwitchOn();
    void SwitchOff();
    bool on() const;

  private:
    void Refresh();
};

}  // namespace mathquiz
