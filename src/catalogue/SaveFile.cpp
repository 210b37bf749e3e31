#include "catalogue/SaveFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "catalogue/SaveLimits.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"

namespace fs = std::filesystem;

namespace {

struct Descriptor {
    int value = -1;
    ~Descriptor() {
        if (value >= 0) ::close(value);
    }
};

void LogOutcome(const fs::path& path, const LoadResult& result) {
    using platform::Log;
    switch (result.status) {
        case LoadStatus::Missing: Log::Info("No save file at " + path.string() + "; starting fresh"); return;
        case LoadStatus::Loaded:
            Log::Info("Loaded " + path.string() + " with " + std::to_string(result.data.itemData.size()) + " entries");
            return;
        case LoadStatus::Repaired: Log::Warning("Repaired the save file " + path.string() + " while loading:"); break;
        case LoadStatus::Unreadable:
            Log::Error("Cannot read the save file " + path.string() + "; starting fresh:");
            break;
    }
    for (const std::string& problem : result.problems) Log::Warning("  " + problem);
}

}  // namespace

fs::path SaveFile::KeptCopyPath() const { return fs::path(path.string() + std::string(KeptCopySuffix)); }

LoadResult SaveFile::Load() {
    LoadResult result = Read();
    keepOriginalBeforeSave = result.status == LoadStatus::Unreadable || result.status == LoadStatus::Repaired;
    LogOutcome(path, result);
    return result;
}

// Streams the file through the decoder so that only the decoded JSON is ever held in full.
LoadResult SaveFile::Read() const {
    Descriptor file{platform::Files::OpenRegularFile(path)};
    if (file.value < 0) {
        if (errno == ENOENT) return {};
        if (errno == EINVAL) return UnreadableResult("it is not a regular file");
        return UnreadableResult(std::string("cannot open it: ") + std::strerror(errno));
    }
    struct stat info {};
    if (::fstat(file.value, &info) != 0)
        return UnreadableResult(std::string("cannot examine it: ") + std::strerror(errno));
    if (size_t(info.st_size) > SaveLimits::MaxFileBytes) return UnreadableResult("it is far larger than any save");
    SaveTextDecoder decoder(size_t(info.st_size));
    std::array<char, 64 * 1024> chunk;
    for (;;) {
        const ssize_t got = ::read(file.value, chunk.data(), chunk.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return UnreadableResult(std::string("cannot read it: ") + std::strerror(errno));
        if (got == 0) break;
        if (!decoder.Feed({chunk.data(), size_t(got)})) break;
    }
    return decoder.Finish();
}

std::string TooLargeToSave(const SaveData& data) {
    return "the inventory has grown past what one save can hold (" + std::to_string(data.itemData.size()) +
           " entries): sell or open some, and the game saves again";
}

bool SaveFile::Save(const SaveData& data) {
    const std::string text = EncodeSaveText(data);
    // The entry count says more to the player than the bytes would.
    if (!SaveLimits::FitsInFile(text.size())) {
        lastFailure = TooLargeToSave(data);
        return false;
    }
    return SaveText(text);
}

bool SaveFile::SaveText(std::string_view text) {
    lastFailure.clear();
    // Written, it would be set aside as damaged at the next start and the player would start with
    // nothing; the last save that fits stays in place instead.
    if (!SaveLimits::FitsInFile(text.size())) {
        lastFailure =
            "the inventory has grown past what one save can hold: sell or open some, and the game saves again";
        return false;
    }
    if (keepOriginalBeforeSave) {
        if (!KeepDamagedOriginal()) {
            lastFailure = "the damaged save file could not be kept aside";
            return false;
        }
        keepOriginalBeforeSave = false;
    }
    return platform::Files::WriteFileAtomically(path, text, &lastFailure);
}

// The damaged file may be as large as anything on the disk, so it is never read: a second name
// for it is made under a temporary name and renamed into place, atomically, and the save that
// follows only replaces the original name. Where hard links are not supported it is copied by
// the kernel instead, still without passing through memory.
bool SaveFile::KeepDamagedOriginal() const {
    std::error_code error;
    if (!fs::exists(path, error) && !error) return true;
    // Shaped like the atomic writes' temporaries, so a crash here leaves nothing the next start keeps.
    const fs::path temporary = KeptCopyPath().string() + ".tmp-linked";
    fs::remove(temporary, error);
    bool kept = ::link(path.c_str(), temporary.c_str()) == 0;
    if (!kept) kept = fs::copy_file(path, temporary, fs::copy_options::overwrite_existing, error);
    if (kept) kept = ::rename(temporary.c_str(), KeptCopyPath().c_str()) == 0;
    if (!kept) {
        fs::remove(temporary, error);
        platform::Log::Error("Cannot copy the damaged save file " + path.string() + " aside; not replacing it");
        return false;
    }
    platform::Log::Warning("Kept the damaged save file as " + KeptCopyPath().string());
    return true;
}
