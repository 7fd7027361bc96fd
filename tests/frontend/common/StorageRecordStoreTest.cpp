// The records kept in a key-value storage (the browser's localStorage): the records
// file's JSON, read back whole, and a damaged text kept aside while the game goes on
// with empty records.

#include "frontend/common/StorageRecordStore.h"

#include <gtest/gtest.h>

#include "frontend/common/FakeStorage.h"

namespace mathquiz::frontend {
namespace {

constexpr const char* kKey = StorageRecordStore::kKey;

TEST(StorageRecordStoreTest, KeepsTheRecordsFilesJsonAndReadsItBack) {
    FakeStorage storage;
    Log log;
    mathquiz::Records records;
    records.scenes["EasyAddition"].played = 2;
    records.scenes["EasyAddition"].best = 7;
    records.history.push_back({"2026-12-24 17:05", "EasyAddition", 7, 3, 1, 42.5, 0, 0});
    // Each store here is a temporary, so the records read back by the second can only have come
    // through the storage.
    StorageRecordStore(storage, log.Say()).Put(records);
    EXPECT_EQ(storage.texts[kKey], mathquiz::RecordsToText(records));
    EXPECT_EQ(StorageRecordStore(storage, log.Say()).Get(), records);
    EXPECT_EQ(log.text, "");
}

TEST(StorageRecordStoreTest, TwoPagesSharingTheStorageKeepBothGamesAndFollowEachOther) {
    FakeStorage storage;
    Log log;
    StorageRecordStore first(storage, log.Say());
    // Both pages are built while the storage is still empty, so neither starts out knowing of the
    // other's game.
    StorageRecordStore second(storage, log.Say());
    StorageRecordStore third(storage, log.Say());  // plays none, only follows
    // One game as a page plays it: take the whole records, change them, put them all back.
    const auto play = [](StorageRecordStore& page, const char* when) {
        mathquiz::Records records = page.Get();
        ++records.scenes["EasyAddition"].played;
        records.history.push_front({when, "EasyAddition", 1, 3, 0, 9.0, 0, 0});
        page.Put(records);
    };
    play(first, "first");
    play(second, "second");
    // If the second page had written over the first one's game, the count would be 1 and the
    // history would hold one entry. Complaints of the parser land in the same log, so the last
    // check covers them too.
    const auto kept = mathquiz::RecordsFromText(storage.texts[kKey], log.text);
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->scenes.at("EasyAddition").played, 2);
    EXPECT_EQ(kept->history.size(), 2u);
    // The first page has not read the storage since its own game, nor the third since it was
    // built.
    first.Reload();
    third.Reload();
    EXPECT_EQ(first.Get(), *kept);
    EXPECT_EQ(third.Get(), *kept);
    EXPECT_EQ(log.text, "");
}

TEST(StorageRecordStoreTest, ADamagedTextIsKeptAsideAndTheGameGoesOnWithNoRecords) {
    // Three depths of damage: JSON cut off midway, valid JSON that is an array instead of an
    // object, and a proper object whose count is negative.
    for (const char* text :
         {"{\"scenes\":", "[]", "{\"scenes\":{\"EasyAddition\":{\"played\":-1}}}"}) {
        SCOPED_TRACE(text);
        FakeStorage storage;
        storage.texts[kKey] = text;
        Log log;
        StorageRecordStore store(storage, log.Say());
        EXPECT_EQ(store.Get(), mathquiz::Records{});
        EXPECT_EQ(store.backupKey(), std::string(kKey) + ".damaged-20260101-120000");
        EXPECT_EQ(storage.texts[store.backupKey()], text);
        EXPECT_NE(log.text.find("damaged"), std::string::npos) << log.text;
        mathquiz::Records one;
        one.scenes["HardMathDuel"].draws = 1;
        // Having met a damaged text does not stop the store from writing: the next records go
        // under the usual key.
        store.Put(one);
        EXPECT_EQ(storage.texts[kKey], mathquiz::RecordsToText(one));
    }
}

}  // namespace
}  // namespace mathquiz::frontend
