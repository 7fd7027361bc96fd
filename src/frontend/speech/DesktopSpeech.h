#pragma once
// Reading aloud on the desktop, through speech-dispatcher: the service that Orca and the
// desktop's other speaking programs share, which speaks with the voices the user has
// installed. The connection is made the first time there is something to say, so a game
// that never reads aloud never reaches the service; where it is not running (nor can be
// started), the game says so in one line on the diagnostics stream and stays silent.

#include <functional>
#include <iosfwd>
#include <string>
#include <utility>

namespace mathquiz::frontend {

class DesktopSpeech {
  public:
    // Opens a connection to the service: the library's connection, or null with the
    // reason in `error`.
    using Opener = std::function<void*(std::string& error)>;
    // speech-dispatcher's own opener, which starts the service where it is installed
    // but not running, as its other clients do.
    static void* OpenSpeechDispatcher(std::string& error);

    explicit DesktopSpeech(std::ostream& diagnostics, Opener open = OpenSpeechDispatcher)
        : diagnostics_(diagnostics), open_(std::move(open)) {}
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
    Opener open_;
    void* connection_ = nullptr;  // the library's SPDConnection, which has no name to declare
    bool failed_ = false;         // tried once, and told
    std::string language_;        // the language the connection speaks now
};

}  // namespace mathquiz::frontend
