#pragma once
// What the tests of the stores kept in files share: a folder of each test's own, and
// reading, writing and counting the lines of whole files.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

namespace mathquiz::test {

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& contents) {
    std::ofstream(path, std::ios::binary) << contents;
}

inline int CountLines(const std::string& text) {
    int lines = 0;
    for (char c : text) {
        lines += c == '\n' ? 1 : 0;
    }
    return lines;
}

// A fresh folder (dir) under the system's temporary folder for each test, removed with
// everything in it after the test; the store's file goes to file, in a folder "mathquiz"
// of dir that the store makes itself.
struct StoreFileTest : ::testing::Test {
    explicit StoreFileTest(std::string fileName) : fileName_(std::move(fileName)) {}

    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "mathquiz-store-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        file = dir / "mathquiz" / fileName_;
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    std::filesystem::path file;
    std::ostringstream log;

  private:
    std::string fileName_;
};

}  // namespace mathquiz::test
