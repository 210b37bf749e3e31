#include "platform/services/Files.h"

#include "platform/core/Log.h"
#include "platform/services/DiskSync.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace platform {
namespace fs = std::filesystem;

namespace {

std::function<void(const fs::path&)>& BeforeRenameHook() {
    static std::function<void(const fs::path&)> hook;
    return hook;
}

// Closes and removes a temporary file unless it was renamed into place.
struct TemporaryFile {
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    std::string path;
    int descriptor = -1;
    bool exists = false;

    ~TemporaryFile() {
        if (descriptor >= 0) ::close(descriptor);
        if (exists) ::unlink(path.c_str());
    }
};

// write may take only part of the bytes, so the rest is offered again until none is left; an
// interrupted call is simply repeated.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(size_t(written));
    }
    return true;
}

bool Fail(const fs::path& path, const char* step, std::string* failure) {
    // Read before anything else here can change errno; callers must therefore call Fail straight
    // after the failing step.
    const int code = errno;
    const std::string why = std::string(step) + ": " + std::strerror(code);
    Log::Warning("Cannot write " + path.string() + ": " + why);
    if (failure) *failure = why;
    return false;
}

// Makes the rename itself durable; a failure here loses nothing already written.
void SyncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    DiskSync::Current().SyncFile(descriptor);
    ::close(descriptor);
}

}  // namespace

int Files::OpenRegularFile(const fs::path& path) {
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes; the flag changes
    // nothing for the regular files that are then read.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (descriptor < 0) return -1;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        // Set after close, which could change errno; it also covers an fstat failure.
        errno = EINVAL;
        return -1;
    }
    return descriptor;
}

Files::Files(std::optional<fs::path> dataDirOverride, fs::path resources, const fs::path& gameFolder,
             const EnvironmentLookup& environment)
    : dataDir(dataDirOverride ? std::move(*dataDirOverride) : DefaultDataDir(gameFolder, environment)),
      resourcesDir(std::move(resources)) {}

fs::path Files::DefaultDataDir(const fs::path& tail, const EnvironmentLookup& environment) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    const fs::path xdg = environment("XDG_DATA_HOME");
    if (xdg.is_absolute()) return xdg / tail;
    const std::string home = environment("HOME");
    if (!home.empty()) return fs::path(home) / ".local" / "share" / tail;
    Log::Warning("Neither XDG_DATA_HOME nor HOME is set; keeping data in the working folder");
    return fs::current_path() / tail;
}

const fs::path& Files::DataDir() const {
    // After a failed creation the flag stays false, so the next call tries again; the path is
    // returned either way.
    if (!dataDirReady) {
        std::error_code error;
        fs::create_directories(dataDir, error);
        if (error) Log::Warning("Cannot create the data folder " + dataDir.string() + ": " + error.message());
        dataDirReady = !error;
        if (dataDirReady) RemoveLeftoverTemporaries(dataDir, LeftoverAge);
    }
    return dataDir;
}

std::optional<std::string> Files::ReadResource(const std::string& relativePath) const {
    const fs::path relative(relativePath);
    bool escapes = relative.empty() || relative.has_root_path();
    // Whole parts are compared: "a..b" passes, while "a/../b" is refused even though it would end
    // up inside.
    for (const fs::path& part : relative) escapes = escapes || part == "..";
    if (escapes) {
        Log::Warning("Refused resource path outside the resources folder: " + relativePath);
        return std::nullopt;
    }
    return ReadFile(resourcesDir / relative);
}

std::optional<std::string> Files::ReadFile(const fs::path& path) {
    const int descriptor = OpenRegularFile(path);
    if (descriptor < 0) return std::nullopt;
    std::string bytes;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            ::close(descriptor);
            return std::nullopt;
        }
        // Zero bytes marks the end of the file; an empty file gives an empty string, not none.
        if (got == 0) break;
        bytes.append(buffer, size_t(got));
    }
    ::close(descriptor);
    return bytes;
}

namespace {

fs::path FolderOf(const fs::path& path) { return path.has_parent_path() ? path.parent_path() : fs::path("."); }

// The whole of `bytes`, synced, in a temporary file beside `path`.
bool WriteTemporary(const fs::path& path, std::string_view bytes, TemporaryFile& temporary, std::string* failure) {
    temporary.path = (FolderOf(path) / (path.filename().string() + ".tmp-XXXXXX")).string();
    temporary.descriptor = ::mkostemp(temporary.path.data(), O_CLOEXEC);
    if (temporary.descriptor < 0) return Fail(path, "cannot create a temporary file", failure);
    temporary.exists = true;
    if (!WriteAll(temporary.descriptor, bytes)) return Fail(path, "write failed", failure);
    if (DiskSync::Current().SyncFile(temporary.descriptor) != 0) return Fail(path, "sync failed", failure);
    const int descriptor = std::exchange(temporary.descriptor, -1);
    if (::close(descriptor) != 0) return Fail(path, "close failed", failure);
    if (BeforeRenameHook()) BeforeRenameHook()(temporary.path);
    return true;
}

}  // namespace

bool Files::WriteFileAtomically(const fs::path& path, std::string_view bytes, std::string* failure) {
    TemporaryFile temporary;
    if (!WriteTemporary(path, bytes, temporary, failure)) return false;
    if (::rename(temporary.path.c_str(), path.c_str()) != 0) return Fail(path, "rename failed", failure);
    temporary.exists = false;
    SyncFolder(FolderOf(path));
    return true;
}

fs::path Files::WriteNewFileAtomically(const fs::path& path, std::string_view bytes, std::string* failure) {
    constexpr int MostCopies = 1000;
    TemporaryFile temporary;
    if (!WriteTemporary(path, bytes, temporary, failure)) return {};
    fs::path name = path;
    for (int copy = 2; ::link(temporary.path.c_str(), name.c_str()) != 0; ++copy) {
        if (errno != EEXIST || copy > MostCopies) {
            Fail(name, "cannot give the file its name", failure);
            return {};
        }
        name = path.string() + "-" + std::to_string(copy);
    }
    // The temporary name goes with the destructor; the file stays under its new one.
    SyncFolder(FolderOf(path));
    return name;
}

bool Files::IsTemporaryName(std::string_view name) {
    constexpr std::string_view marker = ".tmp-";
    constexpr size_t uniquePart = 6;  // what mkostemp puts in place of XXXXXX
    const size_t at = name.rfind(marker);
    return at != std::string_view::npos && at != 0 && name.size() == at + marker.size() + uniquePart;
}

int Files::RemoveLeftoverTemporaries(const fs::path& folder, std::chrono::seconds olderThan) {
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    int removed = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!IsTemporaryName(name)) continue;
        if (!entry.is_regular_file(error)) continue;
        const auto changed = entry.last_write_time(error);
        if (error || now - changed < olderThan) continue;
        if (fs::remove(entry.path(), error)) {
            ++removed;
            Log::Info("Removed " + name + ", left by a write that did not finish");
        }
    }
    return removed;
}

void Files::SetBeforeRenameHook(std::function<void(const fs::path&)> hook) { BeforeRenameHook() = std::move(hook); }

}  // namespace platform
