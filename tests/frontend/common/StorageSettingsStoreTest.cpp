// The settings kept in a key-value storage (the browser's localStorage): the same JSON
// as the settings file, a damaged text kept aside, and a storage that fails never stops
// the game nor loses the text that was there.

#include "frontend/common/StorageSettingsStore.h"

#include <gtest/gtest.h>

#include "frontend/common/FakeStorage.h"

namespace mathquiz::frontend {
namespace {

constexpr const char* kKey = StorageSettingsStore::kKey;

TEST(StorageSettingsStoreTest, KeepsTheSettingsFilesJsonAndReadsItBack) {
    FakeStorage storage;
    Log log;
    {
        StorageSettingsStore store(storage, log.Say());
        store.SetInt("isMusicOn", 0);
        store.SetString("language", "Türkçe");
    }
    EXPECT_EQ(storage.texts[kKey], "{\n  \"isMusicOn\": 0,\n  \"language\": \"Türkçe\"\n}\n");
    StorageSettingsStore again(storage, log.Say());
    EXPECT_TRUE(again.HasKey("isMusicOn"));
    EXPECT_EQ(again.GetInt("isMusicOn"), 0);
    EXPECT_EQ(again.GetString("language"), "Türkçe");
    EXPECT_TRUE(again.persistent());
    EXPECT_EQ(log.text, "");
}

TEST(StorageSettingsStoreTest, TwoPagesSharingTheStorageKeepEachOthersChanges) {
    FakeStorage storage;
    Log log;
    StorageSettingsStore first(storage, log.Say());
    StorageSettingsStore second(storage, log.Say());
    first.SetInt("isMusicOn", 0);
    second.SetString("language", "English");
    first.SetInt("isSoundOn", 0);
    EXPECT_EQ(storage.texts[kKey],
              "{\n  \"isMusicOn\": 0,\n  \"isSoundOn\": 0,\n  \"language\": \"English\"\n}\n");
    // Each holds what it last read with its own changes over it.
    EXPECT_EQ(first.GetString("language"), "English");
    EXPECT_FALSE(second.HasKey("isSoundOn"));
    // Told the other page kept its settings, a page holds them too.
    second.Reload();
    EXPECT_EQ(second.GetInt("isSoundOn"), 0);
    EXPECT_EQ(second.GetInt("isMusicOn"), 0);
    EXPECT_EQ(log.text, "");
}

TEST(StorageSettingsStoreTest, ADamagedTextIsKeptAsideUnderItsOwnKeyAndItsGoodValuesKept) {
    const struct {
        const char* text;
        const char* reason;
        const char* kept;  // what the storage holds afterwards under the settings' key
    } cases[] = {
        {"{\"isMusicOn\": 0,", "not valid JSON", nullptr},
        {"[1, 2]", "not a JSON object", nullptr},
        {"{\"isMusicOn\": 0, \"language\": [\"Turkish\"]}", "\"language\" are neither",
         "{\n  \"isMusicOn\": 0\n}\n"},
        {"{\"isMusicOn\": 4294967296, \"isSoundOn\": 1.5}", "\"isMusicOn\", \"isSoundOn\"", "{}\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        FakeStorage storage;
        storage.texts[kKey] = c.text;
        storage.texts[std::string(kKey) + ".damaged-20260101-120000"] = "an older one";
        Log log;
        StorageSettingsStore store(storage, log.Say());
        EXPECT_EQ(store.HasKey("isMusicOn"), c.kept != nullptr && std::string(c.kept) != "{}\n");
        EXPECT_EQ(store.backupKey(), std::string(kKey) + ".damaged-20260101-120000-2");
        EXPECT_EQ(storage.texts[store.backupKey()], c.text);
        EXPECT_EQ(storage.texts[std::string(kKey) + ".damaged-20260101-120000"], "an older one");
        if (c.kept == nullptr) {
            EXPECT_EQ(storage.texts.count(kKey), 0u);
        } else {
            EXPECT_EQ(storage.texts[kKey], c.kept);
        }
        EXPECT_NE(log.text.find(c.reason), std::string::npos) << log.text;
        EXPECT_NE(log.text.find(store.backupKey()), std::string::npos) << log.text;
        store.SetInt("isSoundOn", 1);
        EXPECT_NE(storage.texts[kKey].find("\"isSoundOn\": 1"), std::string::npos);
    }
}

TEST(StorageSettingsStoreTest, AFailingStorageKeepsTheSettingsInMemoryAndOverwritesNothing) {
    {
        // No storage at all: memory only, said once.
        FakeStorage storage;
        storage.available = false;
        Log log;
        StorageSettingsStore store(storage, log.Say());
        store.SetInt("isMusicOn", 0);
        EXPECT_EQ(store.GetInt("isMusicOn"), 0);
        EXPECT_FALSE(store.persistent());
        EXPECT_TRUE(storage.texts.empty());
        EXPECT_NE(log.text.find("no storage"), std::string::npos);
    }
    {
        // A damaged text that cannot be kept aside (the storage is full) stays as it was.
        FakeStorage storage;
        storage.texts[kKey] = "not json";
        storage.full = true;
        Log log;
        StorageSettingsStore store(storage, log.Say());
        storage.full = false;
        store.SetInt("isMusicOn", 0);
        EXPECT_EQ(storage.texts[kKey], "not json");
        EXPECT_FALSE(store.persistent());
    }
    {
        // A write refused (the storage is full): said once, the game plays on in memory,
        // and the next write that goes through stores everything.
        FakeStorage storage;
        Log log;
        StorageSettingsStore store(storage, log.Say());
        storage.full = true;
        store.SetInt("isMusicOn", 0);
        store.SetInt("isSoundOn", 0);
        EXPECT_FALSE(store.persistent());
        EXPECT_EQ(log.text,
                  "mathquiz: cannot store the settings; playing on with them kept in memory\n");
        storage.full = false;
        store.SetInt("isSoundOn", 1);
        EXPECT_TRUE(store.persistent());
        EXPECT_EQ(storage.texts[kKey], "{\n  \"isMusicOn\": 0,\n  \"isSoundOn\": 1\n}\n");
    }
}

}  // namespace
}  // namespace mathquiz::frontend
