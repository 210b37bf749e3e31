#include "app/HeadlessRunner.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/GameStart.h"
#include "app/Monkey.h"
#include "catalogue/PlayerData.h"
#include "catalogue/SaveCodec.h"
#include "history/DropHistory.h"
#include "history/HistoryWriter.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/SceneDump.h"
#include "platform/widgets/PointerInput.h"

namespace app {
namespace {

// Returns nullopt when the file cannot be opened; an empty file gives an empty text instead.
// Binary mode keeps the bytes as they are stored.
std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

const char* LevelName(platform::LogLevel level) {
    switch (level) {
        case platform::LogLevel::Info: return "info";
        case platform::LogLevel::Warning: return "warning";
        case platform::LogLevel::Error: return "error";
    }
    // Reached only by a value with no case above. As the switch has no default, a compiler can
    // warn when a level is added without a name.
    return "info";
}

}  // namespace

// Virtual, so the waits and input commands below also take their frames through an override. A
// count of 0 or less runs nothing.
void HeadlessRunner::RunFrames(int64_t count) {
    for (int64_t frame = 0; frame < count; ++frame) host.Frame(GameHost::HeadlessFrameSeconds);
}

std::string HeadlessRunner::Execute(const ScriptCommand& command) {
    switch (command.verb) {
        case ScriptVerb::Frames: RunFrames(static_cast<int64_t>(command.number)); return "";
        case ScriptVerb::Wait:
            RunFrames(static_cast<int64_t>(std::ceil(command.number / GameHost::HeadlessFrameSeconds - 1e-9)));
            return "";
        case ScriptVerb::Tap: return Tap(command.path);
        case ScriptVerb::Drag: return Drag(command);
        case ScriptVerb::Type: return Type(command);
        case ScriptVerb::Key: return Key(command.path);
        case ScriptVerb::Pause: return Pause();
        case ScriptVerb::Resume: host.Pause(false); return "";
        case ScriptVerb::Dump: return Dump(command.path);
        case ScriptVerb::Save: return PrintSave();
        case ScriptVerb::Prefs:
            // One line per output, like dump and save, so each line of a run is one JSON document.
            out << nlohmann::json::parse(host.GetServices().prefs.DumpJson()).dump() << '\n';
            return "";
        case ScriptVerb::Log:
            for (const platform::LogLine& line : platform::Log::Recent())
                out << LevelName(line.level) << ": " << line.text << '\n';
            return "";
        case ScriptVerb::Screenshot: return Screenshot(command.path);
        case ScriptVerb::Wheel: return Wheel(command);
        case ScriptVerb::Hover: return Hover(command.path);
        case ScriptVerb::Focus: PrintFocus(); return "";
        case ScriptVerb::Pad: return Pad(command);
    }
    return "unknown command";
}

std::string HeadlessRunner::Screenshot(const std::string&) {
    return "screenshots need the desktop build (run without --headless)";
}

std::string HeadlessRunner::Dump(const std::string& path) {
    const platform::GameObject* object = path.empty() ? &host.GetScene().Root() : host.GetScene().Find(path);
    if (!object) return "no object '" + path + "'";
    nlohmann::ordered_json dump = platform::DumpObject(*object);
    // The path asked for, so a reader finds this dump by it rather than by its place in the output.
    dump["path"] = path;
    out << dump.dump() << '\n';
    return "";
}

// The pause hands the save and the drop history's lines to their writer threads; a script waits
// for both, so what follows sees them written (or their failure told, on the next frame) on every run
// alike.
std::string HeadlessRunner::Pause() {
    host.Pause(true);
    if (PlayerData* player = PlayerData::instance) player->WaitForSaves();
    if (auto* history = host.GetScene().Root().GetComponentInChildren<history::DropHistory>())
        if (history::HistoryWriter* writer = history->Writer()) writer->WaitIdle();
    return "";
}

// Prints what is on disk, not the state in memory, so progress since the last save does not show.
// The stored text is decoded and written out again as JSON; only the status Unreadable is refused.
std::string HeadlessRunner::PrintSave() {
    const auto path = host.GetServices().files.DataPath("saves.quillmont");
    const auto text = ReadWholeFile(path.string());
    if (!text) return "no save file yet at " + path.string() + " (a pause writes it)";
    const LoadResult decoded = DecodeSaveText(*text);
    if (decoded.status == LoadStatus::Unreadable) return "the save file at " + path.string() + " is unreadable";
    out << EncodeSaveJson(decoded.data) << '\n';
    return "";
}

platform::PointerInput* HeadlessRunner::Input() { return host.GetScene().GetSystem<platform::PointerInput>(); }

// Each input command runs the frames its input needs to be dispatched, so the next command sees
// the result (a tap's handler has run, a drag has moved the list).
std::string HeadlessRunner::Tap(const std::string& path) {
    platform::GameObject* target = host.GetScene().Find(path);
    if (!target) return "no object '" + path + "'";
    // A refused tap returns before a frame runs, so game time stands still on failure. The other
    // commands that aim at an object do the same.
    const platform::InputResult result = Input()->TapObject(*target);
    if (!result) return "cannot tap '" + path + "': " + result.reason;
    RunFrames(1);
    return "";
}

std::string HeadlessRunner::Drag(const ScriptCommand& command) {
    platform::GameObject* target = host.GetScene().Find(command.path);
    if (!target) return "no object '" + command.path + "'";
    const platform::InputResult result =
        Input()->DragObject(*target, static_cast<float>(command.dx), static_cast<float>(command.dy));
    if (!result) return "cannot drag '" + command.path + "': " + result.reason;
    // The drag is spread over several frames, so one more than DragFrames runs before the next
    // command may look at the result.
    RunFrames(platform::PointerInput::DragFrames + 1);
    return "";
}

std::string HeadlessRunner::Wheel(const ScriptCommand& command) {
    platform::GameObject* target = host.GetScene().Find(command.path);
    if (!target) return "no object '" + command.path + "'";
    const platform::InputResult result = Input()->WheelOver(*target, static_cast<float>(command.number));
    if (!result) return "cannot turn the wheel over '" + command.path + "': " + result.reason;
    RunFrames(1);
    return "";
}

std::string HeadlessRunner::Hover(const std::string& path) {
    platform::GameObject* target = host.GetScene().Find(path);
    if (!target) return "no object '" + path + "'";
    const platform::InputResult result = Input()->HoverOver(*target);
    if (!result) return "cannot hover over '" + path + "': " + result.reason;
    RunFrames(1);
    return "";
}

std::string HeadlessRunner::Type(const ScriptCommand& command) {
    platform::GameObject* target = host.GetScene().Find(command.path);
    if (!target) return "no object '" + command.path + "'";
    const platform::InputResult result = Input()->TypeInto(*target, command.text);
    if (!result) return "cannot type into '" + command.path + "': " + result.reason;
    RunFrames(2);
    return "";
}

void HeadlessRunner::PrintFocus() {
    const platform::KeyboardFocus& keyboard = Input()->Keyboard();
    const platform::GameObject* focused = keyboard.Focused();
    out << nlohmann::json{{"focus", focused ? focused->Path() : ""}, {"ring", keyboard.IsRingShown()}}.dump() << '\n';
}

// A key names no object, so nothing is looked up and the command always succeeds.
std::string HeadlessRunner::Key(const std::string& name) {
    Input()->QueueKey(name);
    RunFrames(1);
    return "";
}

// The same input a plugged-in controller sends, so the game's own table (PadControls) maps it.
std::string HeadlessRunner::Pad(const ScriptCommand& command) {
    if (const auto button = platform::PadButtonNamed(command.path))
        Input()->QueuePadButton(*button);
    else if (const auto stick = platform::PadStickNamed(command.path))
        Input()->QueuePadStick(*stick, {static_cast<float>(command.dx), static_cast<float>(command.dy)});
    else
        return "no pad button or stick '" + command.path + "'";
    RunFrames(1);
    return "";
}

int RunHeadless(const RunOptions& asked, std::ostream& out, std::ostream& err) {
    RunOptions options = asked;
    // A monkey run is only worth its report if it can be repeated: the seed is always known.
    if (options.monkeyEvents && !options.seed) {
        options.seed = std::random_device{}();
        err << "brasklin-sim: monkey seed " << *options.seed << '\n';
    }
    ScriptParseResult script;
    if (!options.scriptPath.empty()) {
        const auto text = ReadWholeFile(options.scriptPath);
        if (!text) {
            err << "brasklin-sim: cannot read script '" << options.scriptPath << "'\n";
            return 1;
        }
        script = ParseScript(*text);
        if (!script.error.empty()) {
            err << "brasklin-sim: " << options.scriptPath << ": " << script.error << '\n';
            return 1;
        }
    }
    const GameStart start(options);
    if (!start.Refusal().empty()) {
        err << "brasklin-sim: " << start.Refusal() << '\n';
        return 1;
    }
    GameHost host(options);
    host.Start();
    HeadlessRunner runner(host, out);
    for (const ScriptCommand& command : script.commands) {
        if (std::string error = runner.Execute(command); !error.empty()) {
            err << "brasklin-sim: " << options.scriptPath << ": line " << command.line << ": " << error << '\n';
            return 1;
        }
        // The game ended the run itself (its own quit control): what follows is not for this run.
        if (platform::Application::QuitRequested()) break;
    }
    const bool ended = platform::Application::QuitRequested();
    if (!ended && options.monkeyEvents && !Monkey(host, runner, *options.seed).Run(*options.monkeyEvents, err))
        return 1;
    if (!ended && options.frames) runner.RunFrames(*options.frames);
    host.Pause(true);
    host.Quit();
    // A run whose progress was not kept has not done what it was asked, however far it got.
    if (const PlayerData* player = PlayerData::instance; player && player->LastSaveFailed()) {
        err << "brasklin-sim: progress was not saved: " << player->SaveFailure() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace app
