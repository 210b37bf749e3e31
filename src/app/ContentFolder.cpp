#include "app/ContentFolder.h"

#include "platform/core/Log.h"

#ifndef BRASKLIN_INSTALLED_CONTENT
#error "BRASKLIN_INSTALLED_CONTENT: the installed content folder relative to the program's (src/CMakeLists.txt)"
#endif

namespace app {
namespace fs = std::filesystem;
namespace {

bool IsFolder(const fs::path& candidate) {
    std::error_code error;
    if (fs::is_directory(candidate, error)) return true;
    // A place that cannot be examined (no permission, a symlink loop) is not a reason to stop:
    // the next one may well serve.
    if (error && error != std::errc::no_such_file_or_directory)
        platform::Log::Error("Cannot examine " + candidate.string() + ": " + error.message());
    return false;
}

}  // namespace

std::string ContentFolder::Problem() const {
    if (!found.empty()) return {};
    if (tried.empty()) return "no content folder: the program's own folder is unknown (give one with --content-dir)";
    std::string line = "no content folder; tried";
    for (size_t i = 0; i < tried.size(); ++i) line += (i ? ", " : " ") + tried[i].string();
    return line + " (give one with --content-dir)";
}

ContentFolder FindContentFolder(const std::string& asked, const fs::path& programFolder,
                                const fs::path& installedFromProgram) {
    ContentFolder folder;
    if (!asked.empty()) {
        folder.tried = {asked};
    } else if (!programFolder.empty()) {
        folder.tried = {programFolder / "content", (programFolder / installedFromProgram).lexically_normal()};
    }
    for (const fs::path& candidate : folder.tried) {
        if (IsFolder(candidate)) {
            folder.found = candidate;
            break;
        }
    }
    return folder;
}

ContentFolder FindContentFolder(const std::string& asked) {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return FindContentFolder(asked, error ? fs::path() : program.parent_path(), BRASKLIN_INSTALLED_CONTENT);
}

}  // namespace app
