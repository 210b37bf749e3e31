#pragma once
// The preference store: integer and string values under string keys, kept in one JSON file that
// is rewritten atomically. Written through, every change is on the disk when the call returns;
// spaced (the running game), a change is only marked and the file written off the calling thread
// at most once a WriteSpacing and at every Flush (the pause), so counting a tap never waits for
// the disk.
#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/SpacedFileWriter.h"

namespace platform {

class Prefs {
public:
    // Loads the file; a missing one starts empty, an unreadable one or one that is no JSON object is
    // kept aside as "<file>.unreadable" and the store starts empty. A member whose value does not
    // read (a number out of range, a value nested deeper than MaxDepth) is left out alone: the other
    // keys are kept, and a copy of the file as it was goes to "<file>.unreadable".
    enum class Writes { Through, Spaced };
    explicit Prefs(std::filesystem::path file, Writes writes = Writes::Through);
    // The store as loading makes it from the file's text, here already in memory; written through.
    // What does not read is set aside from `file` as it would be at a load.
    Prefs(std::filesystem::path file, std::string_view text);

    static constexpr int MaxDepth = 64;
    static constexpr std::chrono::seconds WriteSpacing{1};

    // A key holding the other type (or an integer outside int) reads as the fallback.
    int GetInt(const std::string& key, int fallback = 0) const;
    void SetInt(const std::string& key, int value);
    std::string GetString(const std::string& key, const std::string& fallback = "") const;
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Spaced: what changed goes to the disk now, still off the calling thread. WaitForWrites
    // returns once it is there.
    void Flush();
    void WaitForWrites();

    std::string DumpJson() const;
    const std::filesystem::path& FilePath() const { return file; }

private:
    void Load();
    void Adopt(std::string_view text);
    void SetAside(const std::string& reason);
    void KeepCopyWithout(const std::vector<std::string>& leftOut) const;
    void Store(const std::string& key, nlohmann::json value);
    void Write() const;

    std::filesystem::path file;
    nlohmann::json values = nlohmann::json::object();
    // Spaced only; destroyed first, so what is waiting is written before the store goes.
    std::unique_ptr<SpacedFileWriter> spaced;
};

}  // namespace platform
