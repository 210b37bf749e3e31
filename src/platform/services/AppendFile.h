#pragma once
// Appending one whole line to a log-like player file (the drop history, the usage log), so that a
// crash at any moment leaves at most the newest line torn and every earlier line as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Whether the line is on the disk when the call returns, or left to the system to write (a usage
// log is not worth a wait for the disk on every tap).
enum class AppendSync { Data, None };

// Appends `line` and a newline in one write, then syncs the data if asked. When the file's last byte is not
// a newline (a line torn by an earlier crash), a newline goes first, so the torn line stays alone
// and the new one stays whole. The file is created if missing; anything that is not a regular file
// (a FIFO, a folder) is refused without blocking. False on failure, with `failure` saying why.
bool AppendLine(const std::filesystem::path& path, std::string_view line, std::string* failure = nullptr,
                AppendSync sync = AppendSync::Data);

}  // namespace platform
