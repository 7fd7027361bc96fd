// The files beneath the stores: the temporaries that killed games left beside a file are
// cleared away, and a write past the file-size limit fails as a write and leaves nothing.

#include "platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "support/StoreFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

using mathquiz::test::ReadFile;
using mathquiz::test::WriteFile;

struct AtomicFileTest : mathquiz::test::StoreFileTest {
    AtomicFileTest() : StoreFileTest("records.json") {}

    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }
};

TEST_F(AtomicFileTest, LeftoverTemporariesOfTheFileAreRemovedAndNothingElse) {
    fs::create_directories(file.parent_path());
    const fs::path folder = file.parent_path();
    WriteFile(file, "{}");
    // Two that killed writes left, named as a write names them.
    WriteFile(folder / ".records.json.0123456789abcdef", "{\"scen");
    WriteFile(folder / ".records.json.fedcba9876543210", "");
    // Not temporaries of this file: another file's, names of other shapes, a folder and
    // a link of the temporaries' shape (the link's target stays too).
    const std::set<std::string> others = {
        "records.json",
        ".settings.json.0123456789abcdef",
        ".records.json.0123456789abcde",
        ".records.json.0123456789abcdef0",
        ".records.json.0123456789ABCDEF",
        ".records.json.0123456789abcdeg",
        "records.json.0123456789abcdef",
        ".records.json.0123456789abcdef.png",
        ".records.json.1111111111111111",
        ".records.json.2222222222222222",
        "target",
    };
    for (const std::string& name : others) {
        if (!fs::exists(folder / name)) {
            WriteFile(folder / name, "keep");
        }
    }
    fs::remove(folder / ".records.json.1111111111111111");
    fs::create_directory(folder / ".records.json.1111111111111111");
    fs::remove(folder / ".records.json.2222222222222222");
    fs::create_symlink("target", folder / ".records.json.2222222222222222");

    EXPECT_EQ(RemoveLeftoverTemporaries(file.string()), 2);
    EXPECT_EQ(Names(), others);
    EXPECT_EQ(ReadFile(folder / "target"), "keep");
    EXPECT_EQ(ReadFile(file), "{}");
}

TEST_F(AtomicFileTest, LeftoverTemporariesLieBesideTheFileALinkPointsTo) {
    const fs::path elsewhere = dir / "dotfiles";
    fs::create_directories(elsewhere);
    fs::create_directories(file.parent_path());
    WriteFile(elsewhere / "records.json", "{}");
    WriteFile(elsewhere / ".records.json.0123456789abcdef", "");
    fs::create_symlink(elsewhere / "records.json", file);

    EXPECT_EQ(RemoveLeftoverTemporaries(file.string()), 1);
    EXPECT_FALSE(fs::exists(elsewhere / ".records.json.0123456789abcdef"));
    EXPECT_TRUE(fs::is_symlink(file));
}

TEST_F(AtomicFileTest, AMissingFolderIsLeftMissing) {
    EXPECT_EQ(RemoveLeftoverTemporaries(file.string()), 0);
    EXPECT_FALSE(fs::exists(file.parent_path()));
}

// Past the file-size limit a write fails with EFBIG, as on a full disc: the old file is
// as it was and no temporary is left. Without the signal ignored the process would end.
TEST_F(AtomicFileTest, AWritePastTheFileSizeLimitFailsAndLeavesNoTemporary) {
    fs::create_directories(file.parent_path());
    WriteFile(file, "{\"old\": 1}");
    const auto writePastTheLimit = [this] {
        rlimit limit{};
        limit.rlim_cur = limit.rlim_max = 8 * 1024;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        IgnoreFileSizeSignal();
        std::string error;
        const bool written = WriteFileAtomically(file.string(), std::string(64 * 1024, 'x'), error);
        const bool untouched = ReadFile(file) == "{\"old\": 1}";
        const bool alone = Names() == std::set<std::string>{"records.json"};
        return !written && error == "File too large" && untouched && alone;
    };
    EXPECT_EXIT(std::exit(writePastTheLimit() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
