#include "platform/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

namespace platform {
namespace {

struct LogState {
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> consoleSink;
    std::shared_ptr<spdlog::sinks::sink> fileSink;
    std::deque<LogLine> recent;
    uint64_t errors = 0;
    // Workers (pictures drawn ahead, model layouts) may log while the main thread does.
    std::mutex guard;

    LogState() {
        consoleSink = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        consoleSink->set_level(spdlog::level::warn);
        logger = MakeLogger("log", {consoleSink});
    }

    static std::shared_ptr<spdlog::logger> MakeLogger(const std::string& name, spdlog::sinks_init_list sinks) {
        auto made = std::make_shared<spdlog::logger>(name, sinks);
        made->set_level(spdlog::level::trace);
        made->set_pattern("[%H:%M:%S.%e] [%l] %v");
        made->flush_on(spdlog::level::info);
        return made;
    }
};

LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

// A value from outside (a preference, a file's text) may be megabytes long: the line keeps its
// start, cut at a character boundary, and says how long it was.
std::string Shortened(std::string_view text) {
    if (text.size() <= Log::MaxLineBytes) return std::string(text);
    size_t cut = Log::MaxLineBytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes in all)";
}

}  // namespace

void Log::Info(std::string_view text) { Write(LogLevel::Info, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
    LogState& state = State();
    std::string line = Shortened(text);
    const std::lock_guard lock(state.guard);
    state.logger->log(ToSpd(level), "{}", line);
    state.recent.push_back({level, std::move(line)});
    if (level == LogLevel::Error) ++state.errors;
    if (state.recent.size() > RecentCapacity) state.recent.pop_front();
}

std::vector<LogLine> Log::Recent() {
    LogState& state = State();
    const std::lock_guard lock(state.guard);
    return {state.recent.begin(), state.recent.end()};
}

bool Log::Contains(std::string_view text) {
    LogState& state = State();
    const std::lock_guard lock(state.guard);
    for (const LogLine& line : state.recent)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

void Log::ClearRecent() {
    LogState& state = State();
    const std::lock_guard lock(state.guard);
    state.recent.clear();
}

uint64_t Log::ErrorCount() {
    LogState& state = State();
    const std::lock_guard lock(state.guard);
    return state.errors;
}

void Log::SetName(const std::string& name) {
    LogState& state = State();
    const std::lock_guard lock(state.guard);
    auto renamed = LogState::MakeLogger(name, {});
    renamed->sinks() = state.logger->sinks();
    state.logger = std::move(renamed);
}

void Log::OpenFile(const std::string& path) {
    LogState& state = State();
    std::string failure;
    {
        const std::lock_guard lock(state.guard);
        auto& sinks = state.logger->sinks();
        if (state.fileSink) {
            std::erase(sinks, state.fileSink);
            state.fileSink.reset();
        }
        if (path.empty()) return;
        // Opening a FIFO for writing waits for a reader: anything but a file is refused unopened.
        std::error_code unknown;
        const auto status = std::filesystem::status(path, unknown);
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
            failure = "it is not a regular file";
        } else {
            try {
                state.fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, true);
                sinks.push_back(state.fileSink);
            } catch (const spdlog::spdlog_ex& error) {
                failure = error.what();
            }
        }
    }
    if (!failure.empty()) Write(LogLevel::Warning, "Cannot open log file " + path + ": " + failure);
}

void Log::SetConsoleLevel(LogLevel level) { State().consoleSink->set_level(ToSpd(level)); }

void Log::SilenceConsole() { State().consoleSink->set_level(spdlog::level::off); }

}  // namespace platform
