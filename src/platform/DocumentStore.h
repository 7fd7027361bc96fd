#pragma once
// One named JSON document kept on the device: the settings, the records, and whatever
// else the game keeps between runs. The store keeps the document's text and the rules
// every such text lives by; what the text holds is its owner's business.
//
// - A write never leaves half a document behind (a file is written beside itself and
//   renamed into place; a browser's storage replaces a text at once).
// - A text its owner cannot take is kept aside under a name of its own, never lost, with
//   one line on the diagnostics saying so and what the game does instead; one that can
//   be neither read nor kept aside is left where it is and never overwritten.
// - A place that cannot be written keeps the game going with its data in memory, said
//   once per run.
// - A save takes turns with other games saving the same document (a lock on the
//   file's folder), hands the owner's merge what is stored now, and writes what the merge
//   makes of it: so two games open at once need not lose each other's changes.
//
// The desktop keeps documents as files (FileDocument); the browser build in its local
// storage (frontend/common/StorageDocument).

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// What the game does when a stored text is set aside, in the owner's words, for the line
// that says so: `kept` follows "kept it as NAME" (" and started from the defaults"), and
// `lost` ends the line when it could not be kept aside ("playing with the defaults, kept in
// memory only").
struct AsideWords {
    std::string kept;
    std::string lost;
};

// The text stored now, read only when a save's merge asks for it, inside the save's turn.
class StoredText {
  public:
    using Reader = std::function<std::optional<std::string>(const AsideWords& words)>;
    explicit StoredText(Reader read) : read_(std::move(read)) {}
    // The stored text, or nothing when there is none; as DocumentStore::Read.
    std::optional<std::string> Read(const AsideWords& words) const { return read_(words); }

  private:
    Reader read_;
};

class DocumentStore {
  public:
    // A save's merge: from what is stored now, the text to write; nothing writes nothing
    // (the owner has said why through ReportUnsaved).
    using Merge = std::function<std::optional<std::string>(const StoredText& stored)>;

    virtual ~DocumentStore() = default;

    // The stored text, or nothing when there is none. A text larger than the document's
    // limit is set aside with these words; a place that cannot be read is said so (with
    // words.lost) and never written.
    virtual std::optional<std::string> Read(const AsideWords& words) = 0;
    // Keeps the stored text aside because its owner cannot take it, for this reason.
    // False when it could not be kept aside: the place is then never written.
    virtual bool SetAside(const std::string& text, const std::string& reason,
                          const AsideWords& words) = 0;
    // Takes its turn, merges and writes (see Merge). True when the merge's text was
    // written.
    virtual bool Save(const Merge& merge) = 0;
    // Says, once per run, that what the game holds could not be kept, for this reason.
    virtual void ReportUnsaved(const std::string& reason) = 0;
    // One line of diagnostics, without its line break.
    virtual void Say(const std::string& line) = 0;

    // The most bytes a text of this document may have: what is written is read back.
    std::size_t limit() const { return limit_; }
    // False while the data lives in memory only.
    bool persistent() const { return persistent_; }
    // False once the place could be neither read nor kept aside: it is never written.
    bool writable() const { return !readOnly_; }
    // Where the last damaged text was kept aside, or the empty string.
    const std::string& backup() const { return backup_; }
    // The document as the player knows it, for lines such as "the settings file would
    // grow past 64 KiB".
    virtual std::string Place() const = 0;

  protected:
    DocumentStore(std::string what, std::size_t limit) : what_(std::move(what)), limit_(limit) {}

    // "settings", "records": names the document in the lines said.
    const std::string& what() const { return what_; }
    // "larger than 64 KiB"
    std::string TooLarge() const { return "larger than " + std::to_string(limit_ / 1024) + " KiB"; }

    bool persistent_ = true;
    bool readOnly_ = false;  // there, but neither readable nor kept aside: never written
    bool reportedUnsaved_ = false;
    std::string backup_;

  private:
    std::string what_;
    std::size_t limit_;
};

}  // namespace platform
