#pragma once
// Hooks the art generator into the sprite registry: one provider per sprite-name prefix the
// catalogue uses, all sharing one generator over the catalogue, one for the built-in pictures
// under "art/" and one for the controls' pictures under "ui/". Registering draws nothing; each picture is made the
// first time the renderer asks for its name.
#include <array>
#include <string_view>

#include "catalogue/CatalogueData.h"
#include "platform/image/SpriteRegistry.h"

namespace art {

inline constexpr std::array<std::string_view, 7> ArtPrefixes{"item/",   "case/",  "collection/", "currency/",
                                                             "avatar/", "title/", "mask/"};

// Keeps a reference to the catalogue, which must outlive the registry's use of these providers.
void RegisterArtProviders(platform::SpriteRegistry& registry, const CatalogueData& catalogue);
// Takes them out again, with the pictures they made.
void UnregisterArtProviders(platform::SpriteRegistry& registry);

}  // namespace art
