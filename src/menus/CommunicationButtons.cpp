#include "menus/CommunicationButtons.h"

#include "platform/Engine.h"

namespace mathquiz {

void CommunicationButtons::getInstagram() {
    Open(kInstagramUrlKey, kDefaultInstagramUrl);
}

void CommunicationButtons::getTwitter() {
    Open(kTwitterUrlKey, kDefaultTwitterUrl);
}

void CommunicationButtons::Open(const char* key, const char* fallback) {
    // Which addresses may be opened is the host's to judge, not the menu's.
    const std::string stored = engine().Settings().GetString(key);
    engine().OpenUrl(stored.empty() ? std::string(fallback) : stored);
}

}  // namespace mathquiz
