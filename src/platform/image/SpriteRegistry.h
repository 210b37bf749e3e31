#pragma once
// Resolves sprite names to pixels, made on demand by providers registered for a name prefix
// ("icon/", "badge/"). The renderer uses SpriteRegistry::Current(). A name nothing makes is logged
// once as a warning.
#include "platform/core/AssetRegistry.h"
#include "platform/image/PixelImage.h"

namespace platform {

class SpriteRegistry : public AssetRegistry<PixelImage, SpriteRegistry> {
public:
    // A picture name nothing makes is most likely misspelt where it is set; the log names it once.
    static void ReportMissing(const std::string& name) { Log::Warning("No picture is made for '" + name + "'"); }
};

using SpriteProvider = SpriteRegistry::Provider;

}  // namespace platform
