// content/settings.json as both readers take it: the reward links and the simulated ad network.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "ads/AdNetworkConfig.h"
#include "scene/common/GameSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzzsupport::QuietLog();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    scene::ParseGameSettings(text);
    AdNetworkConfig::Parse(text);
    return 0;
}
