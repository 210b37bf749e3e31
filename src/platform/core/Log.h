#pragma once
// The debug log. Every line goes to spdlog (stderr, and the data folder's log file once one is
// opened) and into a small in-memory ring that tests and the headless runner's `log` command read.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // The most recent lines, oldest first (at most RecentCapacity of them).
    static std::vector<LogLine> Recent();
    static bool Contains(std::string_view text);
    static void ClearRecent();
    // Error lines written since the program started, whether or not the ring still holds them.
    static uint64_t ErrorCount();

    // The name the log goes by (the game's own, GameIdentity::logName); lines already written stay.
    static void SetName(const std::string& name);
    // Also append every line to this file (the data folder's log); an empty path stops it.
    static void OpenFile(const std::string& path);
    // Lowest level printed on stderr; the ring keeps everything regardless.
    static void SetConsoleLevel(LogLevel level);
    // Tools that run the code millions of times (the fuzzers) print nothing at all.
    static void SilenceConsole();

    static constexpr size_t RecentCapacity = 4096;
    // A longer line is cut to this many bytes, with its full length noted after it.
    static constexpr size_t MaxLineBytes = 500;
};

}  // namespace platform
