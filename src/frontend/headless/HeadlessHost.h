#pragma once
// The application around the game when it runs headless: opening a web address,
// quitting and the screen sleep time-out are only noted down, never carried out, so
// a scripted run launches no browser and touches nothing outside the process. The
// engine reports the same requests as events.

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace mathquiz::frontend {

class HeadlessHost : public platform::Host {
  public:
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void Quit() override { quitAsked = true; }
    void SetScreenSleepTimeout(int seconds) override { sleepTimeout = seconds; }
    std::string ExportFile(const std::string& fileName, const std::string& text) override {
        exports.push_back({fileName, text});
        return fileName;
    }

    std::vector<std::string> openedUrls;  // addresses the game asked to open, oldest first
    bool quitAsked = false;               // the game asked to quit
    int sleepTimeout = 0;                 // the last screen sleep time-out asked for
    struct Export {
        std::string fileName;
        std::string text;
    };
    std::vector<Export> exports;  // files the game handed out, kept here only
};

}  // namespace mathquiz::frontend
