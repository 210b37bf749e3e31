/*
 * Registers the art and mesh providers in OnCreate and takes them out again in the destructor,
 * with registered linking the two so that both happen at most once per instance.
 */
#include "art/SceneArt.h"

#include "art/ArtProviders.h"
#include "art/MeshProviders.h"

namespace art {

SceneArt::SceneArt(const CatalogueData& catalogue, platform::SpriteRegistry& registry, platform::MeshRegistry& meshes)
    : catalogue(&catalogue), registry(&registry), meshes(&meshes) {}

// registered is not copied: it starts false even when the source has registered.
SceneArt::SceneArt(const SceneArt& other)
    : ComponentOf(other), catalogue(other.catalogue), registry(other.registry), meshes(other.meshes) {}

SceneArt::~SceneArt() {
    if (!registered) return;
    UnregisterArtProviders(*registry);
    UnregisterMeshProviders(*meshes);
}

void SceneArt::OnCreate() {
    if (registered) return;
    RegisterArtProviders(*registry, *catalogue);
    RegisterMeshProviders(*meshes, *catalogue);
    registered = true;
}

}  // namespace art
