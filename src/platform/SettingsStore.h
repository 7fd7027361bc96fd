#pragma once
// The persistent store of integers and strings by key. Reading an absent integer
// yields 0 and an absent string the empty string; so does reading a key that holds
// the other type.

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace platform {

class SettingsStore {
  public:
    using Value = std::variant<int, std::string>;

    virtual ~SettingsStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key) const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    // The value under a key with its type, or nothing when the key is absent. This
    // fallback can only guess the type from the two getters (a non-empty string, else
    // the integer); a store that knows its types answers exactly.
    virtual std::optional<Value> Get(const std::string& key) const;
    // Whether the store can keep this value under this key. A store kept in a file of
    // bounded size refuses a value that would make its file larger than it reads back;
    // a set of a refused value changes nothing.
    virtual bool Fits(const std::string& /*key*/, const Value& /*value*/) const { return true; }
};

// Keeps everything in memory; the base of the persistent store as well.
class MemorySettingsStore : public SettingsStore {
  public:
    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key) const override;
    void SetInt(const std::string& key, int value) override;
    std::string GetString(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    std::optional<Value> Get(const std::string& key) const override;

    const std::map<std::string, Value>& values() const { return values_; }

  protected:
    std::map<std::string, Value> values_;
};

}  // namespace platform
