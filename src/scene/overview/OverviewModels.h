#pragma once
// The overview's 3D stage: a drag surface showing a 3D viewport, the invisible reference body the
// drag turns, the holder that copies its rotation, one model per item type under `models`, the
// four sticker slots, the hanging charm, and the materials they are drawn with.
#include <array>
#include <memory>

#include "catalogue/CatalogueData.h"
#include "platform/core/GameObject.h"

namespace platform {
class Material;
class MeshCollider;
class MeshRenderer;
}  // namespace platform

namespace scene {

struct OverviewModelParts {
    platform::GameObject* view = nullptr;       // drag surface with the viewport; RotateItem goes here
    platform::GameObject* reference = nullptr;  // carries the Rigidbody3D
    platform::GameObject* holder = nullptr;     // copies the reference's rotation
    platform::GameObject* models = nullptr;
    std::shared_ptr<platform::Material> material;
    std::shared_ptr<platform::Material> stickerMaterial;
    std::array<std::shared_ptr<platform::Material>, 4> stickersMaterial;
    std::array<platform::GameObject*, 4> stickers{};
    platform::GameObject* charmMain = nullptr;
    platform::MeshRenderer* charm = nullptr;
    platform::MeshCollider* charmCollider = nullptr;
    std::shared_ptr<platform::Material> charmMaterial;
};

// `drawAhead`: work out where stickers, charm and counter sit on a worker from now; otherwise when
// the overview is first shown.
OverviewModelParts BuildOverviewModels(platform::GameObject& screen, const platform::RectLayout& rect,
                                       const CatalogueData& catalogue, bool drawAhead);

}  // namespace scene
