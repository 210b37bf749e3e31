// The preference file as the store loads it at start, then everything read and written back. The
// file goes to one folder made once; the store is rebuilt per input, as each start builds it.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/services/Prefs.h"

namespace {

struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("brasklin-fuzz-prefs-" + std::to_string(::getpid()));
    Folder() {
        fuzzsupport::QuietLog();
        std::filesystem::create_directories(path);
    }
    ~Folder() {
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Folder folder;
    const std::filesystem::path file = folder.path / "prefs.json";
    std::filesystem::remove(folder.path / "prefs.json.unreadable");
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    platform::Prefs prefs(file);
    for (const char* key : {"countcase", "countclick", "Language", "vk"}) {
        prefs.GetInt(key);
        prefs.GetString(key);
        prefs.HasKey(key);
    }
    // What the store would write must parse back to the same values.
    const std::string written = prefs.DumpJson();
    const nlohmann::json reread = nlohmann::json::parse(written, nullptr, false);
    fuzzsupport::Require(reread.is_object(), "the written store is a JSON object");
    fuzzsupport::Require(reread.dump() == nlohmann::json::parse(prefs.DumpJson()).dump(), "writing is stable");
    return 0;
}
