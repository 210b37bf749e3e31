#include "art/SceneArt.h"

#include "art/ArtProviders.h"

namespace art {

SceneArt::SceneArt(const CatalogueData& catalogue, platform::SpriteRegistry& registry)
    : catalogue(&catalogue), registry(&registry) {}

SceneArt::SceneArt(const SceneArt& other)
    : ComponentOf(other), catalogue(other.catalogue), registry(other.registry) {}

SceneArt::~SceneArt() {
    if (registered) UnregisterArtProviders(*registry);
}

void SceneArt::OnCreate() {
    if (registered) return;
    RegisterArtProviders(*registry, *catalogue);
    registered = true;
}

}  // namespace art
