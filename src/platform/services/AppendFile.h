#pragma once
// Appending one whole line to a log-like player file (the drop history), so that a crash at any
// moment leaves at most the newest line torn and every earlier line as it was.
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Appends `line` and a newline in one write, then syncs the data. When the file's last byte is not
// a newline (a line torn by an earlier crash), a newline goes first, so the torn line stays alone
// and the new one stays whole. The file is created if missing; anything that is not a regular file
// (a FIFO, a folder) is refused without blocking. False on failure, with `failure` saying why.
bool AppendLine(const std::filesystem::path& path, std::string_view line, std::string* failure = nullptr);

}  // namespace platform
