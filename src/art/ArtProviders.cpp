#include "art/ArtProviders.h"

#include <memory>
#include <string>

#include "art/ArtGenerator.h"
#include "art/BuiltInArt.h"
#include "art/ControlArt.h"

namespace art {

void RegisterArtProviders(platform::SpriteRegistry& registry, const CatalogueData& catalogue) {
    auto generator = std::make_shared<const ArtGenerator>(catalogue);
    for (std::string_view prefix : ArtPrefixes)
        registry.RegisterProvider(std::string(prefix),
                                  [generator](std::string_view name) { return generator->Make(name); });
    registry.RegisterProvider(std::string(BuiltInArtPrefix), MakeBuiltInArt);
    registry.RegisterProvider(std::string(ControlArtPrefix), MakeControlArt);
}

void UnregisterArtProviders(platform::SpriteRegistry& registry) {
    for (std::string_view prefix : ArtPrefixes) registry.RemoveProvider(prefix);
    registry.RemoveProvider(BuiltInArtPrefix);
    registry.RemoveProvider(ControlArtPrefix);
}

}  // namespace art
