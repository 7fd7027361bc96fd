/*
 * Speaks text through libspeechd over one connection, which the first non-empty Say opens and the
 * destructor closes. Say goes through Connect, which remembers success and failure alike, so the
 * opener runs at most once per object.
 */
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

void* DesktopSpeech::OpenSpeechDispatcher(std::string& error) {
    char* reason = nullptr;
    SPDConnection* connection =
        spd_open2("mathquiz", "main", nullptr, SPD_MODE_SINGLE, nullptr, 1, &reason);
    if (connection == nullptr) {
        error = reason != nullptr ? reason : "no connection";
    }
    // `error` holds its own copy by now, and free accepts the null left when no reason was given.
    std::free(reason);
    return connection;
}

bool DesktopSpeech::Connect() {
    if (connection_ != nullptr) {
        return true;
    }
    if (failed_) {
        return false;
    }
    std::string why;
    connection_ = open_(why);
    if (connection_ == nullptr) {
        // Later calls return false at once, so the message below is written once.
        failed_ = true;
        std::replace(why.begin(), why.end(), '\n', ' ');  // one line, whatever the library says
        diagnostics_ << "mathquiz: cannot read aloud: speech-dispatcher is not running (" << why
                     << "); install and start speech-dispatcher to hear the questions\n";
        return false;
    }
    return true;
}

void DesktopSpeech::Say(const std::string& text, const std::string& language) {
    if (text.empty() || !Connect()) {
        return;
    }
    // Saying in "tr", "tr", "en" sets the language twice: language_ starts empty, then holds the
    // last one set.
    if (language != language_) {
        spd_set_language(Of(connection_), language.c_str());
        language_ = language;
    }
    spd_say(Of(connection_), SPD_MESSAGE, text.c_str());
}

}  // namespace mathquiz::frontend
