// The window program on a machine without its fonts: it says which package to install
// and ends with status 1, before any window opens.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

TEST(WindowStartTest, WithoutAnyFontItNamesThePackageAndFails) {
    // A fontconfig that knows no fonts at all.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("mathquiz-no-fonts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path config = folder / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n<fontconfig><dir>"
                          << (folder / "none").string() << "</dir><cachedir>"
                          << (folder / "cache").string() << "</cachedir></fontconfig>\n";
    // A game that found a font after all would open its window: the time-out ends it.
    const std::string command = "FONTCONFIG_FILE='" + config.string() + "' timeout 20 '" +
                                MATHQUIZ_BINARY + "' --settings '" +
                                (folder / "settings.json").string() + "' 2>&1";
    std::FILE* child = popen(command.c_str(), "r");
    ASSERT_NE(child, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, child) != nullptr) {
        output += buffer;
    }
    const int status = pclose(child);
    std::filesystem::remove_all(folder);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(output.find("fonts-comfortaa"), std::string::npos) << output;
}

}  // namespace
