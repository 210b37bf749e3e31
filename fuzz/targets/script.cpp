// The headless runner's script parser: any text parses or gives one error naming its line; every
// parsed command carries numbers the runner can use.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "app/ScriptCommand.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const app::ScriptParseResult result = app::ParseScript({reinterpret_cast<const char*>(data), size});
    fuzzsupport::Require(result.error.empty() || result.commands.empty(), "an error leaves no commands");
    fuzzsupport::Require(result.error.empty() || result.error.rfind("line ", 0) == 0, "an error names its line");
    for (const app::ScriptCommand& command : result.commands) {
        fuzzsupport::Require(std::isfinite(command.number), "counts are finite");
        // Wheel steps turn either way; every other count is a number of frames or seconds.
        if (command.verb == app::ScriptVerb::Wheel)
            fuzzsupport::Require(std::fabs(command.number) <= app::MaxWheelSteps, "wheel steps fit the runner");
        else
            fuzzsupport::Require(command.number >= 0, "counts are not negative");
        fuzzsupport::Require(command.number <= double(app::MaxScriptFrames) * 60, "counts fit the runner");
        fuzzsupport::Require(std::fabs(command.dx) <= app::MaxDragDistance, "drags fit a float");
        fuzzsupport::Require(std::fabs(command.dy) <= app::MaxDragDistance, "drags fit a float");
    }
    return 0;
}
