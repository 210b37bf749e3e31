#include "savetransfer/TransferPath.h"

#include <sys/stat.h>

#include <cerrno>

namespace fs = std::filesystem;

fs::path ResolveTypedPath(std::string_view typed, const fs::path& exportsFolder) {
    if (typed.empty()) return {};
    fs::path path{std::string(typed)};
    return path.is_absolute() ? path : exportsFolder / path;
}

std::string TypedPathFor(const fs::path& file, const fs::path& exportsFolder) {
    if (file.has_filename() && file.parent_path() == exportsFolder) return file.filename().string();
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    return (error ? file : absolute).string();
}

TransferProblem CheckImportSource(const fs::path& path, size_t maxBytes) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0)
        return errno == ENOENT ? TransferProblem::NotFound : TransferProblem::Unreadable;
    if (S_ISDIR(info.st_mode)) return TransferProblem::IsFolder;
    if (!S_ISREG(info.st_mode)) return TransferProblem::NotAFile;
    if (size_t(info.st_size) > maxBytes) return TransferProblem::TooLarge;
    return TransferProblem::None;
}

TransferProblem CheckExportTarget(const fs::path& path) {
    // A path with a trailing slash, such as "backup/", has an empty filename and so names a
    // folder.
    if (path.filename().empty()) return TransferProblem::IsFolder;
    struct stat info {};
    // lstat, so that a link, even one pointing nowhere, counts as something already there.
    if (::lstat(path.c_str(), &info) == 0) {
        // A link to a folder is reported as a folder: lstat describes the link itself, so stat is
        // asked for its target.
        const bool folder = S_ISDIR(info.st_mode) || (::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode));
        return folder ? TransferProblem::IsFolder : TransferProblem::AlreadyExists;
    }
    if (errno != ENOENT) return TransferProblem::CannotWrite;
    std::error_code error;
    if (!fs::is_directory(path.parent_path().empty() ? fs::path(".") : path.parent_path(), error))
        return TransferProblem::NoFolder;
    return TransferProblem::None;
}
