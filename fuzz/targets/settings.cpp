// content/settings.json as its one reader takes it: the reward links, the simulated ad network, the
// screenshot folder.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "scene/common/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzzsupport::QuietLog();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    scene::ParseGameSettings(text);
    return 0;
}
