#pragma once
// Reading aloud on the desktop, through speech-dispatcher: the service that Orca and the
// desktop's other speaking programs share, which speaks with the voices the user has
// installed. The connection is made the first time there is something to say, so a game
// that never reads aloud never reaches the service; where it is not running (nor can be
// started), the game says so in one line on the diagnostics stream and stays silent.

#include <iosfwd>
#include <string>

namespace mathquiz::frontend {

class DesktopSpeech {
  public:
    explicit DesktopSpeech(std::ostream& diagnostics) : diagnostics_(diagnostics) {}
    DesktopSpeech(const DesktopSpeech&) = delete;
    DesktopSpeech& operator=(const DesktopSpeech&) = delete;
    ~DesktopSpeech();

    // Says the text in the language ("tr", "en"), after what is being said already.
    void Say(const std::string& text, const std::string& language);
    // Whether the service took the connection.
    bool Connected() const { return connection_ != nullptr; }

  private:
    bool Connect();

    std::ostream& diagnostics_;
    void* connection_ = nullptr;  // the library's SPDConnection, which has no name to declare
    bool failed_ = false;         // tried once, and told
    std::string language_;        // the language the connection speaks now
};

}  // namespace mathquiz::frontend
