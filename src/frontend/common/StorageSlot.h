#pragma once
// One text kept under one key of a key-value storage (the browser's localStorage), with
// the rules of the game's files: a damaged text is kept aside under another key
// ("KEY.damaged-TIME") and never lost, a storage that cannot be reached or written keeps
// the game going with its data in memory, and each says so in one line to the front
// end's diagnostics (the browser's console). Lines go to a function rather than a
// stream: a browser build without iostreams is a good part smaller. One write of the storage
// replaces the text at once, so a page closed at any moment leaves the old text or the new one.

#include <functional>
#include <optional>
#include <string>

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

// Takes one line of diagnostics, without its line break.
using Diagnostics = std::function<void(const std::string& line)>;

class StorageSlot {
  public:
    // what names the data in messages: "settings", "records".
    StorageSlot(TextStorage& storage, std::string key, std::string what, Diagnostics diagnostics);

    // The stored text; nothing when there is none or no storage (said so).
    std::optional<std::string> Read();
    // Keeps the stored text aside, for a reason, under a key of its own; then says what
    // the game does instead (`instead`, such as "started from the defaults"). A text that
    // cannot be kept aside is left where it is and never overwritten.
    void SetAside(const std::string& text, const std::string& reason, const std::string& instead);
    // Stores the text; a refusal is said once, and the game goes on in memory.
    void Write(const std::string& text);

    const std::string& key() const { return key_; }
    // False while the data lives in memory only.
    bool persistent() const { return persistent_; }
    // The key the damaged text was kept under, or the empty string.
    const std::string& backupKey() const { return backupKey_; }

  private:
    TextStorage& storage_;
    std::string key_;
    std::string what_;
    Diagnostics diagnostics_;
    bool persistent_ = true;
    bool readOnly_ = false;  // a text there could be neither read nor kept aside
    bool reportedUnsaved_ = false;
    std::string backupKey_;
};

}  // namespace mathquiz::frontend
