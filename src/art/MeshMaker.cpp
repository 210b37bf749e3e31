#include "art/MeshMaker.h"

#include "art/ArtMeshData.h"
#include "art/CharmMesh.h"
#include "art/FlatMeshes.h"
#include "art/WeaponMesh.h"

namespace art {

namespace {

constexpr std::string_view weaponPrefix = "mesh/weapon/";
constexpr std::string_view newLayoutSuffix = "/new";

}  // namespace

std::optional<platform::MeshData> MeshMaker::Make(std::string_view name) const {
    if (name.starts_with(weaponPrefix)) return MakeWeapon(name.substr(weaponPrefix.size()));
    if (name == "mesh/decal") return DecalMesh();
    if (name == "mesh/sticker") return StickerCardMesh();
    if (name == "mesh/stattrack") return StatTrackMesh();
    if (name == "mesh/charm/ring") return CharmRingMesh();
    if (name == "mesh/charm/chain") return CharmChainMesh();
    if (name == "mesh/charm/clip") return CharmClipMesh();
    return MakeCharmBody(name);
}

std::optional<platform::MeshData> MeshMaker::MakeWeapon(std::string_view typeAndLayout) const {
    const bool newLayout = typeAndLayout.ends_with(newLayoutSuffix);
    if (newLayout) typeAndLayout.remove_suffix(newLayoutSuffix.size());
    // Only the type's exact name: a number or a near-miss is no model, not the fallback one.
    const std::optional<mainDBTypes::Type> type = ParseEnum<mainDBTypes::Type>(typeAndLayout);
    if (!type) return std::nullopt;
    platform::MeshData mesh = ToMeshData(ExtrudeWeapon(*type));
    return newLayout ? HalfTurnedUv(std::move(mesh)) : mesh;
}

// A charm's body takes the motif of its mesh descriptor; a mesh named without one takes the motif its
// item's art is painted from.
std::optional<platform::MeshData> MeshMaker::MakeCharmBody(std::string_view name) const {
    if (const mainDBTypes::ArtDescriptor* descriptor = catalogue.FindArt(name); descriptor && descriptor->style == "mesh")
        return CharmBodyMesh(descriptor->subject);
    for (const mainDBTypes::ObjectInfo& collection : catalogue.mainDB_)
        for (const mainDBTypes::ObjectInfo::Collection& item : collection.collection) {
            if (item.mesh.name != name) continue;
            const mainDBTypes::ArtDescriptor* art = catalogue.FindArt(item.texture.name);
            return art ? std::optional(CharmBodyMesh(art->subject)) : std::nullopt;
        }
    return std::nullopt;
}

}  // namespace art
