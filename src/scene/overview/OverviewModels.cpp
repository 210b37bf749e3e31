#include "scene/overview/OverviewModels.h"

#include "overview/RotateItem.h"
#include "platform/physics/Rigidbody3D.h"
#include "platform/scene3d/Viewport3D.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

// Seen from this far, a one-unit model fills about half the stage's width, and one no taller than
// StageModelHeight fits its height with room to tilt.
constexpr glm::vec3 StageCamera{0, 0, 1.0f};
constexpr float StageFieldOfView = 32;

}  // namespace

OverviewModelParts BuildOverviewModels(platform::GameObject& screen, const platform::RectLayout& rect,
                                       const CatalogueData& catalogue, const ModelMaterials& materials,
                                       bool drawAhead) {
    OverviewModelParts parts;
    // The whole stage takes drags: an invisible image is what the pointer hits.
    platform::Image& surface = AddImage(screen, "ModelView", rect);
    surface.color = platform::Color::Clear();
    surface.raycastTarget = true;
    auto& viewport = surface.Object().AddComponent<platform::Viewport3D>();
    viewport.cameraPosition = StageCamera;
    viewport.fieldOfView = StageFieldOfView;
    parts.view = &surface.Object();

    parts.reference = &parts.view->AddChild("Reference");
    auto& body = parts.reference->AddComponent<platform::Rigidbody3D>();
    body.SetFreezePosition(true);

    platform::GameObject& holder = parts.view->AddChild("Holder");
    static_cast<ModelSetParts&>(parts) = BuildModelSet(holder, catalogue, materials, drawAhead);

    auto& turning = parts.view->AddComponent<RotateItem>();
    turning.referens = parts.reference;
    turning.target = parts.holder;
    return parts;
}

}  // namespace scene
