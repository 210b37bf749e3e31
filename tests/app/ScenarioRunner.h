#pragma once
// Runs a headless scenario from tests/scenarios/ on a data folder with the scenarios' seed and clock
// (the promo list's windows and the history's times read the same on any day), and keeps what it printed, one line per
// dump, save or prefs command, for the tests to read as JSON.
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"

namespace scenariotest {

inline constexpr const char* ScenarioClock = "2027-01-04T12:00:00Z";

struct ScenarioRun {
    int exitCode = 0;
    std::vector<std::string> lines;
    std::string errors;

    nlohmann::json Json(size_t line) const { return nlohmann::json::parse(lines.at(line)); }
};

// The dumped object found by following child names, or nullptr.
inline const nlohmann::json* ChildNamed(const nlohmann::json& object, std::initializer_list<const char*> path) {
    const nlohmann::json* at = &object;
    for (const char* name : path) {
        const nlohmann::json* next = nullptr;
        for (const nlohmann::json& child : (*at)["children"])
            if (child["name"] == name) next = &child;
        if (!next) return nullptr;
        at = next;
    }
    return at;
}

// The dumped object's first component of `type`, or nullptr.
inline const nlohmann::json* ComponentOf(const nlohmann::json& object, const char* type) {
    for (const nlohmann::json& component : object["components"])
        if (component["type"] == type) return &component;
    return nullptr;
}

inline ScenarioRun RunScenario(const std::string& name, const std::filesystem::path& dataDir) {
    app::RunOptions options;
    options.contentDir = BRASKLIN_CONTENT_DIR;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 11;
    options.clock = ScenarioClock;
    options.scriptPath = std::string(BRASKLIN_SOURCE_DIR) + "/tests/scenarios/" + name;
    std::ostringstream out, err;
    ScenarioRun run;
    run.exitCode = app::RunHeadless(options, out, err);
    run.errors = err.str();
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);) run.lines.push_back(line);
    return run;
}

inline std::string TextOf(const nlohmann::json& dump) { return dump["components"][0]["text"]; }

}  // namespace scenariotest
