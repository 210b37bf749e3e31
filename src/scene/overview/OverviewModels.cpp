#include "scene/overview/OverviewModels.h"

#include <numbers>

#include "art/ArtNames.h"
#include "overview/RotateItem.h"
#include "platform/physics/Rigidbody3D.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Viewport3D.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

// Seen from this far, a one-unit model fills about half the stage's width, and one no taller than
// StageModelHeight fits its height with room to tilt. A little above the model, so the first view
// is three-quarters from above rather than straight side-on.
constexpr glm::vec3 StageCamera{0, 0.25f, 1.04f};
constexpr float StageFieldOfView = 32;
// The floor the contact shadow lies on, under most models' lowest point; the patch fades out well
// inside the stage so the viewport's edge never cuts it.
constexpr float StageFloor = -0.42f * StageModelHeight;
constexpr platform::Color ShadowColour{0, 0, 0, 0.5f};

// A soft patch on the floor under the model; it stays put while the model turns.
void AddContactShadow(platform::GameObject& view) {
    platform::GameObject& shadow = view.AddChild("ContactShadow");
    shadow.localPosition = {0, StageFloor, 0};
    shadow.localRotation = glm::quat(glm::vec3(-0.5f * std::numbers::pi_v<float>, 0, 0));
    shadow.localScale = {1.0f, 0.38f, 1};
    auto material = std::make_shared<platform::Material>("ContactShadow", "ContactShadow");
    material->transparent = true;
    material->SetColor("_Color", ShadowColour);
    auto& renderer = shadow.AddComponent<platform::MeshRenderer>();
    renderer.mesh = {std::string(art::meshes::Decal)};
    renderer.material = std::move(material);
}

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

    AddContactShadow(*parts.view);
    platform::GameObject& holder = parts.view->AddChild("Holder");
    static_cast<ModelSetParts&>(parts) = BuildModelSet(holder, catalogue, materials, drawAhead);

    auto& turning = parts.view->AddComponent<RotateItem>();
    turning.referens = parts.reference;
    turning.target = parts.holder;
    return parts;
}

}  // namespace scene
