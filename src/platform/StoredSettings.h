#pragma once
// The settings kept as a document (see DocumentStore.h): one JSON object whose members
// are the keys, each holding an integer or a string, read once when the store is made and
// saved after every change. The desktop keeps it as a file (FileSettingsStore), a browser
// in its local storage.
//
// A text that cannot be understood (not JSON, cut short, of the wrong shape or too large)
// is set aside and the game starts from the defaults; a text with some values of the
// wrong kind (true, 1.5, null, a list) is set aside too, but every other value is kept and
// written back at once.
//
// Several games may share the document. A save reads it again in its turn and writes
// back what is there with only the keys this game changed since its last save put over
// it, so no game loses another's changes; the game then holds what it wrote.
//
// The document never grows past what the reader takes (its limit): a value that would
// make it larger is refused (Fits says so beforehand) and the setting stays as it was.

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/DocumentStore.h"
#include "platform/SettingsStore.h"

namespace platform {

class StoredSettings : public MemorySettingsStore {
  public:
    // Texts larger than this are not settings of ours; they are treated as damaged.
    static constexpr std::size_t kMaxSize = 64 * 1024;

    explicit StoredSettings(std::unique_ptr<DocumentStore> document);

    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool Fits(const std::string& key, const Value& value) const override;

    // Reads the document again, after another game saved it: this game then holds what
    // is there, with the keys it changed and has not saved yet over it.
    void Reload();

    // The document's text for these values, as the store writes it.
    static std::string ToText(const std::map<std::string, Value>& values);
    // What a text holds: every key whose value is an integer (of 32 bits) or a text, and
    // the keys whose values are neither. Nothing when the text is not a JSON object;
    // problem then says why.
    struct Contents {
        std::map<std::string, Value> values;
        std::vector<std::string> dropped;
    };
    static std::optional<Contents> FromText(const std::string& text, std::string& problem);

    // False once a write has failed (or the document could be neither read nor kept
    // aside): the settings then live in memory only.
    bool persistent() const { return document_->persistent(); }

  protected:
    const DocumentStore& document() const { return *document_; }

  private:
    // The good values of a stored text (none when there is none or it was set aside
    // whole). A text with some bad values is set aside and its good values kept.
    std::map<std::string, Value> Take(const std::optional<std::string>& text, bool atStart);
    void Set(const std::string& key, Value value);
    void Save();

    std::unique_ptr<DocumentStore> document_;
    std::set<std::string> changed_;  // keys set since the last save that reached the document
    bool keptInPart_ = false;        // the text at start was set aside and its good values kept
};

}  // namespace platform
