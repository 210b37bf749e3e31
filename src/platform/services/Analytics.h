#pragma once
// Local analytics: each reported event becomes one JSON line {"event": name, "time": UTC
// ISO-8601} appended to a file in the data folder. Fire and forget: a failed write is logged.
// Turned off, it writes nothing at all.
#include "platform/services/Clock.h"

#include <filesystem>
#include <string_view>

namespace platform {

class Analytics {
public:
    Analytics(std::filesystem::path file, const Clock& clock);

    void ReportEvent(std::string_view name);
    void SetEnabled(bool value) { enabled = value; }
    bool IsEnabled() const { return enabled; }
    const std::filesystem::path& FilePath() const { return file; }

private:
    std::filesystem::path file;
    const Clock& clock;
    bool enabled = true;
};

}  // namespace platform
