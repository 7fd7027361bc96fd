#pragma once
// The two social-link buttons of the settings screen: each opens its page in the
// system browser. The addresses are settings: "instagramUrl" and "twitterUrl" override
// the addresses the build sets (LinkAddresses.h), by default the networks' own start
// pages, which serve until the maker's profile pages are set.
//
// Touches: the settings "instagramUrl" and "twitterUrl"; the engine's OpenUrl.

#include <string>

#include "menus/LinkAddresses.h"
#include "platform/Component.h"

namespace mathquiz {

inline constexpr const char* kInstagramUrlKey = "instagramUrl";
inline constexpr const char* kTwitterUrlKey = "twitterUrl";

class CommunicationButtons : public platform::Component {
  public:
    void getInstagram();
    void getTwitter();

  private:
    void Open(const char* key, const char* fallback);
};

}  // namespace mathquiz
