#include "platform/services/Analytics.h"

#include "platform/core/Log.h"
#include "platform/services/AppendFile.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

namespace platform {

// The clock is kept by reference and must outlive this object.
Analytics::Analytics(std::filesystem::path path, const Clock& source) : file(std::move(path)), clock(source) {}

void Analytics::ReportEvent(std::string_view name) {
    if (!enabled) return;
    const nlohmann::ordered_json event = {{"event", std::string(name)}, {"time", Clock::FormatIsoUtc(clock.UtcNow())}};
    // Names come from scene data; invalid UTF-8 is replaced rather than failing the report.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Refuses a FIFO or a folder in the file's place without waiting on it.
    std::string failure;
    if (!AppendLine(file, line, &failure, AppendSync::None))
        Log::Warning("Cannot append the analytics event to " + file.string() + " (" + failure + ")");
}

}  // namespace platform
