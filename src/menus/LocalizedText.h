#pragma once
// A static text of a screen in both languages. Sits on an object with a Label and
// writes the text of the current language into it whenever the language differs from
// the one last written, so a language change shows in the next frame. Any language but
// "Turkish" (an unknown one, or none) shows the English text, so no screen goes blank.

#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Controls.h"

namespace mathquiz {

class LocalizedText : public platform::Component {
  public:
    std::string turkish;
    std::string english;
    // A button this text names, even where a small view leaves the text out: its
    // spoken name follows the text.
    platform::Button* names = nullptr;

    void Awake() override { Refresh(); }
    void Update(float /*dt*/) override { Refresh(); }

  private:
    void Refresh();
    std::optional<std::string> written_;  // the language whose text the label holds
};

}  // namespace mathquiz
