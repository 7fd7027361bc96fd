#pragma once
// A key-value storage in memory for the stores kept in the browser's localStorage: it
// can be missing altogether or full, as a browser's can.

#include <map>
#include <optional>
#include <string>

#include "frontend/common/StorageDocument.h"

namespace mathquiz::frontend {

class FakeStorage : public TextStorage {
  public:
    bool Available() override { return available; }
    std::optional<std::string> Read(const std::string& key) override {
        auto it = texts.find(key);
        return it == texts.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    bool Write(const std::string& key, const std::string& text) override {
        if (full) {
            return false;
        }
        texts[key] = text;
        return true;
    }
    void Remove(const std::string& key) override { texts.erase(key); }
    std::string Timestamp() override { return "20260101-120000"; }

    std::map<std::string, std::string> texts;
    bool available = true;
    bool full = false;
};

// The diagnostics a store wrote, one line each.
struct Log {
    Diagnostics Say() {
        return [this](const std::string& line) { text += line + "\n"; };
    }
    std::string text;
};

}  // namespace mathquiz::frontend
