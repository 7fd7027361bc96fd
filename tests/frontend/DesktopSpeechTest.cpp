// Reading aloud on the desktop where speech-dispatcher cannot be reached: silent, with
// one line that says why, however much there is to say, and no second try.

#include "frontend/speech/DesktopSpeech.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

namespace mathquiz::frontend {
namespace {

TEST(DesktopSpeechTest, WithoutTheServiceItIsSilentAndSaysSoOnce) {
    std::ostringstream diagnostics;
    int tries = 0;
    DesktopSpeech speech(diagnostics, [&tries](std::string& error) -> void* {
        ++tries;
        error = "Can't connect to unix socket\nAutospawn failed";
        return nullptr;
    });
    EXPECT_TRUE(diagnostics.str().empty()) << "nothing is tried before there is something to say";
    speech.Say("yedi çarpı sekiz", "tr");
    speech.Say("Right: fifty-six.", "en");
    EXPECT_FALSE(speech.Connected());
    EXPECT_EQ(tries, 1);
    const std::string said = diagnostics.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("speech-dispatcher is not running (Can't connect to unix socket "
                        "Autospawn failed)"),
              std::string::npos)
        << said;
}

}  // namespace
}  // namespace mathquiz::frontend
