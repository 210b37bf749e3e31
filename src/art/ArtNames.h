#pragma once
// The names the art answers to, shared by the providers that make the assets and the screens that
// ask for them, so the two cannot drift apart: the built-in sprites and the overview's meshes.
#include <string>
#include <string_view>

#include "catalogue/CatalogueTypes.h"

namespace art {

namespace sprites {
inline constexpr std::string_view Transparent = "art/transparent";
inline constexpr std::string_view StatTrack = "art/stattrack";
inline constexpr std::string_view Glow = "art/glow";
}  // namespace sprites

namespace meshes {
inline constexpr std::string_view Decal = "mesh/decal";
inline constexpr std::string_view Sticker = "mesh/sticker";
inline constexpr std::string_view StatTrack = "mesh/stattrack";
inline constexpr std::string_view CharmRing = "mesh/charm/ring";
inline constexpr std::string_view CharmChain = "mesh/charm/chain";
inline constexpr std::string_view CharmClip = "mesh/charm/clip";
inline constexpr std::string_view WeaponPrefix = "mesh/weapon/";
// The same model with its uv turned a half turn, for skins drawn for the newer layout.
inline constexpr std::string_view NewLayoutSuffix = "/new";

// "mesh/weapon/<Type>", with NewLayoutSuffix for the newer layout.
std::string Weapon(mainDBTypes::Type type, bool newLayout);
}  // namespace meshes

}  // namespace art
