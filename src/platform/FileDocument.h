#pragma once
// A document kept as a file on the device (see DocumentStore.h and AtomicFile.h): written
// whole through a temporary file renamed into place, a damaged one moved aside as
// "<file>.damaged-<UTC time>", anything but a regular file in its place (a named pipe, a
// folder) left alone, and lines on the diagnostics stream. A file that is a symbolic
// link stays one.

#include <cstddef>
#include <iosfwd>
#include <string>

#include "platform/DocumentStore.h"

namespace platform {

class FileDocument : public DocumentStore {
  public:
    // what names the document in lines ("the settings file PATH").
    FileDocument(std::string path, std::string what, std::size_t limit, std::ostream& diagnostics);

    std::optional<std::string> Read(const AsideWords& words) override;
    bool SetAside(const std::string& text, const std::string& reason,
                  const AsideWords& words) override;
    bool Save(const Merge& merge) override;
    void ReportUnsaved(const std::string& reason) override;
    void Say(const std::string& line) override;
    std::string Place() const override { return "the " + what() + " file"; }

    const std::string& path() const { return path_; }

  private:
    std::string path_;
    std::ostream& diagnostics_;
};

}  // namespace platform
