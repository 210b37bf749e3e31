/*
 * Both functions walk MeshPrefixes, so a prefix added there is registered and removed with no
 * change here.
 */
#include "art/MeshProviders.h"

#include <memory>
#include <string>

#include "art/MeshMaker.h"

namespace art {

void RegisterMeshProviders(platform::MeshRegistry& registry, const CatalogueData& catalogue) {
    // The lambdas share ownership, so the maker lives as long as a provider holds it.
    auto maker = std::make_shared<const MeshMaker>(catalogue);
    for (std::string_view prefix : MeshPrefixes)
        registry.RegisterProvider(std::string(prefix), [maker](std::string_view name) { return maker->Make(name); });
}

void UnregisterMeshProviders(platform::MeshRegistry& registry) {
    for (std::string_view prefix : MeshPrefixes) registry.RemoveProvider(prefix);
}

}  // namespace art
