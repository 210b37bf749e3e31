#pragma once
// Hooks the mesh maker into the mesh registry: the overview's own pieces under "mesh/" and the
// catalogue's charm bodies under "item/", sharing one maker over the catalogue. Registering builds
// nothing; each mesh is made the first time its name is looked up.
#include <array>
#include <string_view>

#include "catalogue/CatalogueData.h"
#include "platform/scene3d/MeshRegistry.h"

namespace art {

inline constexpr std::array<std::string_view, 2> MeshPrefixes{"mesh/", "item/"};

// Keeps a reference to the catalogue, which must outlive the registry's use of these providers.
void RegisterMeshProviders(platform::MeshRegistry& registry, const CatalogueData& catalogue);
// Takes them out again, with the meshes they made.
void UnregisterMeshProviders(platform::MeshRegistry& registry);

}  // namespace art
