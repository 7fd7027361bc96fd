// The desktop host opens only web addresses; anything else is refused and said so.
// (No address here is ever handed to a browser.)

#include "frontend/DesktopHost.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace mathquiz::frontend {
namespace {

TEST(DesktopHost, OnlyHttpAndHttpsAddressesGoToTheBrowser) {
    const std::pair<std::string, bool> cases[] = {
        {"https://www.instagram.com/", true},
        {"http://twitter.com/maker", true},
        {"HTTPS://EXAMPLE.ORG/a?b=c#d", true},
        {"", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.org/", false},
        {"www.instagram.com", false},
        {"-https://example.org/", false},
        {" https://example.org/", false},
        {"https://example.org/ --new-window", false},
        {"https://example.org/\n; rm -rf ~", false},
        {std::string("https://example.org/\0x", 22), false},
        {"https://example.org/\x7f", false},
    };
    for (const auto& [url, allowed] : cases) {
        EXPECT_EQ(IsBrowserAddress(url), allowed) << url;
    }
}

TEST(DesktopHost, RefusedAddressRunsNothingAndSaysSoInOneLine) {
    std::ostringstream log;
    DesktopHost host(log);
    host.OpenUrl("file:///etc/passwd");
    EXPECT_NE(log.str().find("file:///etc/passwd"), std::string::npos);
    EXPECT_EQ(log.str().find('\n'), log.str().size() - 1);
}

TEST(DesktopHost, ARefusedAddressIsQuotedShortOnOneLine) {
    const std::string cases[] = {
        "file:///" + std::string(5'000'000, 'a'),
        "https://example.org/\n; rm -rf ~",
    };
    for (const std::string& url : cases) {
        std::ostringstream log;
        DesktopHost host(log);
        host.OpenUrl(url);
        EXPECT_LT(log.str().size(), 400u);
        EXPECT_EQ(log.str().find('\n'), log.str().size() - 1) << log.str();
    }
}

}  // namespace
}  // namespace mathquiz::frontend
