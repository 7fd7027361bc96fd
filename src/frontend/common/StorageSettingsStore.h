#pragma once
// The settings store kept as one text under one key of a key-value storage (the
// browser's localStorage): the same JSON object as the settings file, read once when
// the store is made and written whole after every change. One write of the storage
// replaces the text at once, so a page closed at any moment leaves the old settings or
// the new ones.
//
// Nothing here ever stops the game. A stored text that cannot be understood is kept
// aside under another key and the game starts from the defaults; a storage that cannot
// be read or written keeps the settings in memory for this run. Each says so in one
// line on the diagnostics stream.

#include <iosfwd>
#include <optional>
#include <string>

#include "platform/SettingsStore.h"

namespace mathquiz::frontend {

class TextStorage {
  public:
    virtual ~TextStorage() = default;
    // False when the storage cannot be reached at all (a browser that keeps none).
    virtual bool Available() = 0;
    // The text under the key; nothing when it is absent.
    virtual std::optional<std::string> Read(const std::string& key) = 0;
    // False when the text could not be stored (no room, no storage).
    virtual bool Write(const std::string& key, const std::string& text) = 0;
    virtual void Remove(const std::string& key) = 0;
    // A moment to tell kept-aside texts apart, as "20260101-120000".
    virtual std::string Timestamp() = 0;
};

class StorageSettingsStore : public platform::MemorySettingsStore {
  public:
    static constexpr const char* kKey = "mathquiz.settings";

    StorageSettingsStore(TextStorage& storage, std::ostream& diagnostics);

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;

    // False once the storage could not be read or written: settings in memory only.
    bool persistent() const { return persistent_; }
    // The key a damaged text was kept under at start, or the empty string.
    const std::string& backupKey() const { return backupKey_; }

  private:
    void Load();
    void Save();

    TextStorage& storage_;
    std::ostream& diagnostics_;
    bool persistent_ = true;
    bool readOnly_ = false;  // a text there could be neither read nor kept aside: never overwrite
    bool reportedUnsaved_ = false;
    std::string backupKey_;
};

}  // namespace mathquiz::frontend
