#pragma once
// Runs a headless scenario from tests/scenarios/ on a data folder with the scenarios' seed and clock
// (the promo list's windows and the history's times read the same on any day), and keeps what it printed. A test
// finds a dump by the object path it printed and a save or prefs output by its kind and occurrence, so adding a
// printing command to a script moves nothing a test reads.
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/HeadlessRunner.h"
#include "app/ScriptCommand.h"

namespace scenariotest {

inline constexpr const char* ScenarioClock = "2027-01-04T12:00:00Z";

// One JSON line the run printed and the script command that printed it.
struct ScenarioOutput {
    app::ScriptVerb verb = app::ScriptVerb::Dump;
    std::string path;  // a dump's object path, as the dump itself names it
    nlohmann::json json;
};

struct ScenarioRun {
    int exitCode = 0;
    std::vector<std::string> lines;  // everything printed, log lines included
    std::vector<ScenarioOutput> outputs;
    std::string errors;

    // The `occurrence`-th dump of `path` (0 the first); throws, failing the test, when there is none.
    nlohmann::json Dump(const std::string& path, size_t occurrence = 0) const {
        return Find(app::ScriptVerb::Dump, path, occurrence, "dump of '" + path + "'");
    }
    nlohmann::json Save(size_t occurrence = 0) const {
        return Find(app::ScriptVerb::Save, "", occurrence, "save output");
    }
    nlohmann::json Prefs(size_t occurrence = 0) const {
        return Find(app::ScriptVerb::Prefs, "", occurrence, "prefs output");
    }
    size_t DumpCount(const std::string& path) const { return Count(app::ScriptVerb::Dump, path); }
    size_t SaveCount() const { return Count(app::ScriptVerb::Save, ""); }

private:
    size_t Count(app::ScriptVerb verb, const std::string& path) const {
        size_t count = 0;
        for (const ScenarioOutput& output : outputs) count += output.verb == verb && output.path == path;
        return count;
    }
    const nlohmann::json& Find(app::ScriptVerb verb, const std::string& path, size_t occurrence,
                               const std::string& what) const {
        for (const ScenarioOutput& output : outputs)
            if (output.verb == verb && output.path == path && occurrence-- == 0) return output.json;
        throw std::out_of_range("the run printed no " + what + " at that occurrence (" +
                                std::to_string(Count(verb, path)) + " printed)");
    }
};

// Pairs the run's JSON lines with the script's printing commands in order (a log line is never JSON);
// a dump also names its own path, which must be the one its command asked for.
inline std::vector<ScenarioOutput> PairOutputs(const std::string& scriptPath, const std::vector<std::string>& lines) {
    std::ifstream file(scriptPath);
    const app::ScriptParseResult script =
        app::ParseScript(std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
    std::vector<ScenarioOutput> outputs;
    auto command = script.commands.begin();
    for (const std::string& line : lines) {
        if (!line.starts_with('{')) continue;
        while (command != script.commands.end() && command->verb != app::ScriptVerb::Dump &&
               command->verb != app::ScriptVerb::Save && command->verb != app::ScriptVerb::Prefs &&
               command->verb != app::ScriptVerb::Focus)
            ++command;
        if (command == script.commands.end()) throw std::logic_error("more JSON lines than printing commands");
        ScenarioOutput& output = outputs.emplace_back();
        output.verb = command->verb;
        output.json = nlohmann::json::parse(line);
        if (output.verb == app::ScriptVerb::Dump) {
            output.path = output.json.at("path").get<std::string>();
            if (output.path != command->path)
                throw std::logic_error("line " + std::to_string(command->line) + " dumped '" + output.path + "'");
        }
        ++command;
    }
    return outputs;
}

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
    run.outputs = PairOutputs(options.scriptPath, run.lines);
    return run;
}

inline std::string TextOf(const nlohmann::json& dump) { return dump["components"][0]["text"]; }

}  // namespace scenariotest
