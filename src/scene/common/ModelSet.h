#pragma once
// The set of 3D models an item is shown on: one model per item type under "models" (named like the
// type; a weapon's StatTrack counter and the charm's body named as overview/ModelPieces.h says; "old"/"new" where any
// skin of the type uses the newer texture layout; each with a StickersPosition and a CameraPosition), the four sticker
// slots and the hanging charm, all wearing shared materials. The overview turns one such set on its stage; the shooting
// range holds another in hand, wearing the very same materials, so whatever dresses one shows on the other.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "catalogue/CatalogueData.h"
#include "platform/core/GameObject.h"

namespace platform {
class Material;
class MeshCollider;
class MeshRenderer;
}  // namespace platform

namespace scene {

// What the item's own look is painted with: the skin, the "Sticker" model's card, the four sticker
// slots and the charm.
struct ModelMaterials {
    std::shared_ptr<platform::Material> material;
    std::shared_ptr<platform::Material> stickerMaterial;
    std::array<std::shared_ptr<platform::Material>, 4> stickersMaterial;
    std::shared_ptr<platform::Material> charmMaterial;
};
ModelMaterials MakeModelMaterials();

struct ModelSetParts : ModelMaterials {
    platform::GameObject* holder = nullptr;
    platform::GameObject* models = nullptr;
    std::array<platform::GameObject*, 4> stickers{};
    platform::GameObject* charmMain = nullptr;
    platform::MeshRenderer* charm = nullptr;
    platform::MeshCollider* charmCollider = nullptr;
};

// Models are one unit along their longer side, tall ones shrunk to a stage's height.
inline constexpr float StageModelHeight = 0.46f;
// How the shooting range frames a weapon in hand (every model's CameraPosition): close, from
// slightly above and behind the stock.
inline constexpr glm::vec3 ShooterCamera{-0.3f, 0.1f, 0.72f};
inline constexpr int32_t ShooterFieldOfView = 45;

// The mesh names the art library makes.
std::string WeaponMeshName(mainDBTypes::Type type, bool newLayout);

// Under `holder`: "models", "Stickers" and "CharmMain". `drawAhead`: work out where stickers,
// charm and counter sit on a worker from now; otherwise when the set is first shown.
ModelSetParts BuildModelSet(platform::GameObject& holder, const CatalogueData& catalogue,
                            const ModelMaterials& materials, bool drawAhead);

}  // namespace scene
