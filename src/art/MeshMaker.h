#pragma once
// Makes every mesh the overview asks for by name: the weapon models in both texture layouts, the
// decal, sticker card and StatTrack pieces, and the charm bodies and parts. Pure function of the
// name and the catalogue; the mesh registry keeps what it makes.
#include <optional>
#include <string_view>

#include "catalogue/CatalogueData.h"
#include "platform/scene3d/MeshData.h"

namespace art {

class MeshMaker {
public:
    // Keeps a reference: the catalogue must outlive the maker.
    explicit MeshMaker(const CatalogueData& catalogue) : catalogue(catalogue) {}

    // nullopt for a name that describes no mesh.
    std::optional<platform::MeshData> Make(std::string_view name) const;

private:
    std::optional<platform::MeshData> MakeWeapon(std::string_view typeAndLayout) const;
    std::optional<platform::MeshData> MakeCharmBody(std::string_view name) const;

    const CatalogueData& catalogue;
};

}  // namespace art
