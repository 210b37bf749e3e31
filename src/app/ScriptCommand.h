#pragma once
// One line of a headless script, parsed: the verb, the object path it names (if any) and its other
// arguments. Parsing checks the verb and the argument count, so a bad script fails before it runs.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace app {

enum class ScriptVerb {
    Frames,
    Wait,
    Tap,
    Drag,
    Type,
    Key,
    Pause,
    Resume,
    Dump,
    Save,
    Prefs,
    Log,
    Screenshot,
    Wheel,
    Hover,
    Focus,
    Pad
};

struct ScriptCommand {
    int line = 0;
    ScriptVerb verb = ScriptVerb::Frames;
    std::string path;       // object path, file name, key name or pad button or stick name
    std::string text;       // the text of `type`
    double number = 0;      // frames N, wait SECONDS, wheel STEPS
    double dx = 0, dy = 0;  // drag; where `pad` puts a stick
};

struct ScriptParseResult {
    std::vector<ScriptCommand> commands;
    std::string error;  // "line 3: unknown command 'tapp'"; empty when the script is good
};

// Larger numbers are refused: they could not be turned into the runner's frame count or pointer
// position. A million pixels is far past any screen.
inline constexpr int64_t MaxScriptFrames = int64_t(1) << 53;
inline constexpr double FramesPerSecond = 60;
inline constexpr double MaxDragDistance = 1e6;
// More notches than any wheel turns at once; also keeps the step from overflowing a float.
inline constexpr double MaxWheelSteps = 1000;
// A stick is moved to a point of the square from (-1, -1) to (1, 1).
inline constexpr double MaxStickTilt = 1;

// Blank lines and lines starting with '#' are skipped. A path that holds spaces is written in
// double quotes; `tap` and `dump` also take the rest of the line as the path.
ScriptParseResult ParseScript(std::string_view script);

}  // namespace app
