#include "frontend/speech/DesktopSpeech.h"

#include <libspeechd.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace mathquiz::frontend {
namespace {

SPDConnection* Of(void* connection) {
    return static_cast<SPDConnection*>(connection);
}

}  // namespace

DesktopSpeech::~DesktopSpeech() {
    if (connection_ != nullptr) {
        spd_close(Of(connection_));
    }
}

bool DesktopSpeech::Connect() {
    if (connection_ != nullptr) {
        return true;
    }
    if (failed_) {
        return false;
    }
    char* error = nullptr;
    // Started on demand where it is installed but not running, as other clients do.
    connection_ = spd_open2("mathquiz", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &error);
    if (connection_ == nullptr) {
        failed_ = true;
        std::string why = error != nullptr ? error : "no connection";
        std::replace(why.begin(), why.end(), '\n', ' ');  // one line, whatever the library says
        diagnostics_ << "mathquiz: cannot read aloud: speech-dispatcher is not running (" << why
                     << "); install and start speech-dispatcher to hear the questions\n";
        std::free(error);
        return false;
    }
    return true;
}

void DesktopSpeech::Say(const std::string& text, const std::string& language) {
    if (text.empty() || !Connect()) {
        return;
    }
    if (language != language_) {
        spd_set_language(Of(connection_), language.c_str());
        language_ = language;
    }
    spd_say(Of(connection_), SPD_MESSAGE, text.c_str());
}

}  // namespace mathquiz::frontend
