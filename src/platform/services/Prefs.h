#pragma once
// The preference store: integer and string values under string keys, kept in one JSON file
// that every change rewrites atomically, so a crash loses nothing already set.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class Prefs {
public:
    // Loads the file; a missing one starts empty, an unreadable one or one that is no JSON object is
    // kept aside as "<file>.unreadable" and the store starts empty. A member whose value does not
    // read (a number out of range, a value nested deeper than MaxDepth) is left out alone: the other
    // keys are kept, and a copy of the file as it was goes to "<file>.unreadable".
    explicit Prefs(std::filesystem::path file);

    static constexpr int MaxDepth = 64;

    // A key holding the other type (or an integer outside int) reads as the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    std::string DumpJson() const;
    const std::filesystem::path& FilePath() const { return file; }

private:
    void Load();
    void SetAside(const std::string& reason);
    void KeepCopyWithout(const std::vector<std::string>& leftOut) const;
    void Store(const std::string& key, nlohmann::json value);
    void Write() const;

    std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();
};

}  // namespace platform
