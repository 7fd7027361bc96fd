#pragma once
// The application around the game on a desktop: opens web addresses in the system
// browser. Only http:// and https:// addresses are opened, by running xdg-open with
// the address as its single argument (no shell between); anything else is refused
// with one line on the diagnostics stream. Quitting and keeping the screen awake are
// the window's own business.

#include <sys/types.h>
#include <iosfwd>
#include <string>
#include <vector>

#include "frontend/common/BrowserAddress.h"
#include "platform/Engine.h"

namespace mathquiz::frontend {

// The user's documents folder: XDG_DOCUMENTS_DIR of the user's "user-dirs.dirs" (under
// XDG_CONFIG_HOME, or ~/.config), else ~/Documents where it is a folder, else the home
// folder; empty without a home folder.
std::string DocumentsFolder();

class DesktopHost : public platform::Host {
  public:
    explicit DesktopHost(std::ostream& diagnostics);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    void OpenUrl(const std::string& url) override;
    // Writes the file into DocumentsFolder(), replacing one of that name.
    std::string ExportFile(const std::string& fileName, const std::string& text) override;

  private:
    // Collects the browser launchers that have finished, without waiting for others.
    void ReapFinished();

    std::ostream& diagnostics_;
    std::vector<pid_t> launched_;
};

}  // namespace mathquiz::frontend
