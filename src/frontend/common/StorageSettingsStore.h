#pragma once
// The settings store kept as one text under one key of a key-value storage (the
// browser's localStorage): the same JSON object as the settings file, read by the same
// rules, read once when the store is made and written whole after every change. A text
// that cannot be understood is kept aside and the game starts from the defaults; one
// with some values of the wrong kind is kept aside too, and its other values are kept
// and written back at once (see StorageSlot.h for the storage's own failures).

#include <string>

#include "frontend/common/StorageSlot.h"
#include "platform/SettingsStore.h"

namespace mathquiz::frontend {

class StorageSettingsStore : public platform::MemorySettingsStore {
  public:
    static constexpr const char* kKey = "mathquiz.settings";

    StorageSettingsStore(TextStorage& storage, Diagnostics diagnostics);

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool Fits(const std::string& key, const Value& value) const override;

    bool persistent() const { return slot_.persistent(); }
    const std::string& backupKey() const { return slot_.backupKey(); }

  private:
    void Set(const std::string& key, Value value);

    StorageSlot slot_;
    Diagnostics diagnostics_;
};

}  // namespace mathquiz::frontend
