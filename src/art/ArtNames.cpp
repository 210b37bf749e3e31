/*
 * Builds mesh names by joining the prefix, type name and optional layout suffix.
 */
#include "art/ArtNames.h"

namespace art::meshes {

std::string Weapon(mainDBTypes::Type type, bool newLayout) {
    std::string name(WeaponPrefix);
    name += EnumName(type);
    if (newLayout) name += NewLayoutSuffix;
    return name;
}

}  // namespace art::meshes
