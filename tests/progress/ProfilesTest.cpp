// The children on a device: the first start hands the records of before to the first
// child, two children never share records or facts, the duels stay the device's, and
// the list's errors and damaged files.

#include "progress/Profiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/FileDocument.h"
#include "progress/FileRecordStore.h"
#include "support/StoreFiles.h"

namespace mathquiz {
namespace {

namespace fs = std::filesystem;

// Each fixture test works on real files in one directory and builds a new FileRecordStore or
// Profiles over them to act as the next start, so what it then reads has come through the saved
// files. The list test uses memory stores instead, since it checks only returned errors and names.
// The sample records pair one duel scene with one other scene, in the totals and in the history,
// so the tests can tell what stays with the device from what belongs to one child.
Records Before() {
    Records records;
    records.scenes["EasyAddition"] = {3, 12, 25, 9, 0, 0, 0};
    records.scenes["HardMathDuel"] = {4, 15, 40, 11, 2, 1, 1};
    records.history.push_back({"2026-12-24 17:05", "HardMathDuel", 20, 5, 0, 60.3, 15, 9});
    records.history.push_back({"2026-12-24 16:59", "EasyAddition", 12, 3, 2, 48.5, 0, 0});
    return records;
}

struct ProfilesTest : mathquiz::test::StoreFileTest {
    ProfilesTest() : StoreFileTest("records.json") {}

    // The returned maker captures this for the directory and the log, so no Profiles built with it
    // may outlive the fixture. A document named "profiles" becomes profiles.json beside
    // records.json, the path the damaged-list test overwrites.
    DocumentMaker Files() {
        return [this](const std::string& name, const std::string& what, std::size_t limit) {
            return std::make_unique<platform::FileDocument>(
                (file.parent_path() / (name + ".json")).string(), what, limit, log);
        };
    }
};

TEST_F(ProfilesTest, TheFirstStartKeepsTheOldRecordsForTheFirstChild) {
    {
        // Written before any Profiles exists, so the next block starts with records but no list of
        // children.
        FileRecordStore device(file.string(), log);
        device.Put(Before());
    }
    {
        FileRecordStore device(file.string(), log);
        Profiles profiles(device, Files(), "Oyuncu");
        ASSERT_EQ(profiles.list().size(), 1u);
        EXPECT_EQ(profiles.current().name, "Oyuncu");
        EXPECT_EQ(profiles.records().Get(), Before());
    }
    // The next start finds the child's own records, and the duels still the device's.
    FileRecordStore device(file.string(), log);
    // A different first name is passed on purpose: "Oyuncu" can now only come from the saved list.
    Profiles profiles(device, Files(), "Player");
    EXPECT_EQ(profiles.current().name, "Oyuncu");
    EXPECT_EQ(profiles.records().Get(), Before());
    // An empty string means success. Adding a child does not switch to them, hence the separate
    // Choose.
    ASSERT_EQ(profiles.Add("Ayşe", 3), "");
    ASSERT_EQ(profiles.Choose("Ayşe"), "");
    const Records& hers = profiles.records().Get();
    EXPECT_EQ(hers.scenes.count("EasyAddition"), 0u);
    EXPECT_EQ(hers.scenes.at("HardMathDuel"), Before().scenes.at("HardMathDuel"));
    ASSERT_EQ(hers.history.size(), 1u);
    EXPECT_EQ(hers.history[0].scene, "HardMathDuel");
}

TEST_F(ProfilesTest, TwoChildrenNeverShareRecordsOrFacts) {
    FileRecordStore device(file.string(), log);
    {
        Profiles profiles(device, Files(), "Ali");
        ASSERT_EQ(profiles.Add("Şule", 1), "");
        Records ali = profiles.records().Get();
        // One ordinary scene and one duel go in through the same Put, which has to split them:
        // after the switch only the duel is visible to the other child.
        ali.scenes["EasyAddition"].played = 1;
        ali.scenes["EasyMathDuel"].played = 1;
        profiles.records().Put(ali);
        // The question is passed as displayed and filed under a compact key: "7 x 8 =  ?" is
        // looked up below as "7x8".
        profiles.CountAnswer("7 x 8 =  ?", false, 2.0, "2026-12-24 10:00");

        ASSERT_EQ(profiles.Choose("Şule"), "");
        EXPECT_EQ(profiles.records().Get().scenes.count("EasyAddition"), 0u);
        EXPECT_EQ(profiles.records().Get().scenes.at("EasyMathDuel").played, 1);
        EXPECT_TRUE(profiles.facts().facts.empty());
        profiles.CountAnswer("3 + 4 =  ?", true, 1.0, "2026-12-24 10:01");
    }
    // Şule was current when the last Profiles ended, so the choice itself must have been saved.
    Profiles profiles(device, Files(), "Nobody");
    EXPECT_EQ(profiles.current().name, "Şule");
    EXPECT_EQ(profiles.facts().facts.count("3+4"), 1u);
    EXPECT_EQ(profiles.facts().facts.count("7x8"), 0u);
    // Reads the facts of a child who is not current, without switching to them.
    const FactBook ali = profiles.FactsOf(*profiles.Find("Ali"));
    EXPECT_EQ(ali.facts.count("7x8"), 1u);
    EXPECT_EQ(ali.facts.count("3+4"), 0u);
    // A removed child's records and facts go with them.
    ASSERT_EQ(profiles.Remove("Ali"), "");
    // Reusing the name would bring back anything the removal had left behind under it.
    ASSERT_EQ(profiles.Add("Ali", 0), "");
    ASSERT_EQ(profiles.Choose("Ali"), "");
    EXPECT_TRUE(profiles.facts().facts.empty());
    EXPECT_EQ(profiles.records().Get().scenes.count("EasyAddition"), 0u);
}

TEST(ProfileListTest, NamesAndChangesAreCheckedWithClearErrors) {
    MemoryRecordStore device;
    MemoryShelf shelf;
    Profiles profiles(device, shelf.Maker(), "Ada");
    // Outer spaces are trimmed before the name is stored, while the inner one stays.
    EXPECT_EQ(profiles.Add("  Çağrı Öztürk  ", 2), "");
    EXPECT_NE(profiles.Find("Çağrı Öztürk"), nullptr);
    // The tab sits inside its name, where trimming cannot reach it. "\xC3" is the first byte of a
    // two-byte UTF-8 letter with the second missing, so it is not valid text.
    const struct {
        std::string name;
        const char* error;
    } refused[] = {
        {"", "a name has 1 to 20 characters"},
        {"   ", "a name has 1 to 20 characters"},
        {std::string(21, 'a'), "a name has 1 to 20 characters"},
        {"Ada", "there is already a child named \"Ada\""},
        {"a\tb", "a name must be text without control characters"},
        {"\xC3", "a name must be text without control characters"},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(profiles.Add(c.name, 0), c.error) << c.name;
    }
    // Twenty Turkish letters are twenty characters, though forty bytes.
    std::string twenty;
    for (int i = 0; i < 20; ++i) {
        twenty += "ğ";
    }
    EXPECT_EQ(profiles.Add(twenty, 0), "");
    EXPECT_EQ(profiles.Add("Pic", 8), "a picture is a number from 0 to 7");
    EXPECT_EQ(profiles.Choose("Zeynep"), "no child named \"Zeynep\"");
    EXPECT_EQ(profiles.Remove("Zeynep"), "no child named \"Zeynep\"");
    EXPECT_EQ(profiles.Rename("Ada", "Çağrı Öztürk"),
              "there is already a child named \"Çağrı Öztürk\"");
    EXPECT_EQ(profiles.Rename("Ada", "Adem"), "");
    // Three children are listed by now, Adem, Çağrı Öztürk and the twenty-letter name, so "Child
    // 0" to "Child 4" fill the eight places.
    for (int i = 0; profiles.list().size() < kMaxProfiles; ++i) {
        ASSERT_EQ(profiles.Add("Child " + std::to_string(i), 0), "");
    }
    EXPECT_EQ(profiles.Add("One more", 0), "there are 8 children already");
    // Removing from the back leaves Adem, the first child, as the one who cannot go.
    while (profiles.list().size() > 1) {
        ASSERT_EQ(profiles.Remove(profiles.list().back().name), "");
    }
    EXPECT_EQ(profiles.Remove("Adem"), "the last child cannot be removed");
}

TEST_F(ProfilesTest, ADamagedListIsKeptAsideAndTheFirstChildKeepsTheirRecords) {
    FileRecordStore device(file.string(), log);
    {
        Profiles profiles(device, Files(), "Ali");
        Records ali;
        ali.scenes["EasyAddition"].played = 2;
        profiles.records().Put(ali);
    }
    // JSON cut off inside its array, so the list cannot be parsed, while the child's own records
    // file is untouched.
    mathquiz::test::WriteFile(file.parent_path() / "profiles.json", "{\"profiles\":[");
    Profiles profiles(device, Files(), "Ali");
    EXPECT_EQ(profiles.records().Get().scenes.at("EasyAddition").played, 2);
    EXPECT_NE(log.str().find("damaged"), std::string::npos) << log.str();
    bool keptAside = false;
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        // Only the start of the name is compared because the ending is not fixed here; |= keeps a
        // match while later entries are visited.
        keptAside |= entry.path().filename().string().starts_with("profiles.json.damaged-");
    }
    EXPECT_TRUE(keptAside);
}

}  // namespace
}  // namespace mathquiz
