#include "art/MeshMaker.h"

#include "art/ArtMeshData.h"
#include "art/ArtNames.h"
#include "art/CharmMesh.h"
#include "art/FlatMeshes.h"
#include "art/WeaponMesh.h"

namespace art {

std::optional<platform::MeshData> MeshMaker::Make(std::string_view name) const {
    if (name.starts_with(meshes::WeaponPrefix)) return MakeWeapon(name.substr(meshes::WeaponPrefix.size()));
    if (name == meshes::Decal) return DecalMesh();
    if (name == meshes::Sticker) return StickerCardMesh();
    if (name == meshes::StatTrack) return StatTrackMesh();
    if (name == meshes::CharmRing) return CharmRingMesh();
    if (name == meshes::CharmChain) return CharmChainMesh();
    if (name == meshes::CharmClip) return CharmClipMesh();
    return MakeCharmBody(name);
}

std::optional<platform::MeshData> MeshMaker::MakeWeapon(std::string_view typeAndLayout) const {
    const bool newLayout = typeAndLayout.ends_with(meshes::NewLayoutSuffix);
    if (newLayout) typeAndLayout.remove_suffix(meshes::NewLayoutSuffix.size());
    // Only the type's exact name: a number or a near-miss is no model, not the fallback one.
    const std::optional<mainDBTypes::Type> type = ParseEnum<mainDBTypes::Type>(typeAndLayout);
    if (!type) return std::nullopt;
    platform::MeshData mesh = ToMeshData(ExtrudeWeapon(*type));
    return newLayout ? HalfTurnedUv(std::move(mesh)) : mesh;
}

// A charm's body takes the motif of its mesh descriptor; a mesh named without one takes the motif its
// item's art is painted from.
std::optional<platform::MeshData> MeshMaker::MakeCharmBody(std::string_view name) const {
    if (const mainDBTypes::ArtDescriptor* descriptor = catalogue.FindArt(name);
        descriptor && descriptor->style == "mesh")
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
