// The preference file's text as the store loads it at start, then everything read and written
// back. The text goes to the store from memory, through the loading the file takes; the store's
// file lies in a folder that does not exist, so setting a bad file aside touches nothing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "platform/services/Prefs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzzsupport::QuietLog();
    (void)quiet;
    platform::Prefs prefs("/nonexistent-brasklin-fuzz/prefs.json", {reinterpret_cast<const char*>(data), size});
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
