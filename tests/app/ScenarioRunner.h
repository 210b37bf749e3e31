#pragma once
// Runs a headless scenario from tests/scenarios/ on a data folder with the scenarios' seed and
// keeps what it printed, one line per dump, save or prefs command, for the tests to read as JSON.
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"

namespace scenariotest {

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

inline ScenarioRun RunScenario(const std::string& name, const std::filesystem::path& dataDir) {
    app::RunOptions options;
    options.contentDir = BRASKLIN_CONTENT_DIR;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.seed = 11;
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
