// Reading aloud on the desktop where speech-dispatcher cannot be reached: silent, with
// one line that says why, however much there is to say.

#include "frontend/speech/DesktopSpeech.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace mathquiz::frontend {
namespace {

TEST(DesktopSpeechTest, WithoutTheServiceItIsSilentAndSaysSoOnce) {
    // A socket that no service listens on, so no daemon is reached or started.
    ::setenv("SPEECHD_ADDRESS", "unix_socket:/nonexistent/mathquiz-speech.sock", 1);
    std::ostringstream diagnostics;
    {
        DesktopSpeech speech(diagnostics);
        EXPECT_TRUE(diagnostics.str().empty())
            << "nothing is tried before there is something to say";
        speech.Say("yedi çarpı sekiz", "tr");
        speech.Say("Right: fifty-six.", "en");
        EXPECT_FALSE(speech.Connected());
    }
    ::unsetenv("SPEECHD_ADDRESS");
    const std::string said = diagnostics.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("speech-dispatcher"), std::string::npos) << said;
}

}  // namespace
}  // namespace mathquiz::frontend
