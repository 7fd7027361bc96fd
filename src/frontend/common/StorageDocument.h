#pragma once
// A document kept as one text under one key of a key-value storage (the browser's
// localStorage), by the rules of every document the game keeps (see
// platform/DocumentStore.h): a damaged text is kept aside under another key
// ("KEY.damaged-TIME"), a storage that cannot be reached or written keeps the game going
// with its data in memory, and each says so in one line to the front end's diagnostics
// (the browser's console). Lines go to a function rather than a stream: a browser build
// without iostreams is a good part smaller. One write of the storage replaces the text at
// once, so a page closed at any moment leaves the old text or the new one; the page runs
// one frame at a time, so a save's read and write take their turn between other pages'.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "platform/DocumentStore.h"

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

class StorageDocument : public platform::DocumentStore {
  public:
    // what names the data in lines: "settings", "records".
    StorageDocument(TextStorage& storage, std::string key, std::string what, std::size_t limit,
                    Diagnostics diagnostics);

    std::optional<std::string> Read(const platform::AsideWords& words) override;
    bool SetAside(const std::string& text, const std::string& reason,
                  const platform::AsideWords& words) override;
    bool Save(const Merge& merge) override;
    void ReportUnsaved(const std::string& reason) override;
    void Say(const std::string& line) override { diagnostics_(line); }
    std::string Place() const override { return "the stored " + what(); }

    const std::string& key() const { return key_; }

  private:
    TextStorage& storage_;
    std::string key_;
    Diagnostics diagnostics_;
};

}  // namespace mathquiz::frontend
