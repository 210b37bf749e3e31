#include "scene/common/ModelSet.h"

#include <algorithm>
#include <string>

#include "art/ArtNames.h"
#include "art/WeaponShape.h"
#include "minigames/range/CameraPosition.h"
#include "overview/ModelLayouts.h"
#include "overview/ModelPieces.h"
#include "overview/StickersPosition.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshCollider.h"
#include "platform/scene3d/MeshRenderer.h"

namespace scene {
namespace {

using Type = mainDBTypes::Type;
using MaterialPtr = std::shared_ptr<platform::Material>;

// A charm hangs at this size next to a one-unit weapon.
constexpr float CharmBodyScale = 0.12f;
constexpr float CharmModelHeight = 1.3f;  // body, loop and clip
constexpr platform::Color StickerPaper{0.93f, 0.93f, 0.90f, 1};
constexpr platform::Color MetalTint{0.78f, 0.79f, 0.82f, 1};

MaterialPtr MakeMaterial(const char* shader, std::string name, bool transparent = false) {
    auto material = std::make_shared<platform::Material>(shader, std::move(name));
    material->transparent = transparent;
    return material;
}

platform::MeshRenderer& AddMesh(platform::GameObject& object, std::string mesh, MaterialPtr material) {
    auto& renderer = object.AddComponent<platform::MeshRenderer>();
    renderer.mesh = {std::move(mesh)};
    renderer.material = std::move(material);
    return renderer;
}

// Returns the new child so that a caller can go on to hide or scale it. Pieces given the same
// material share it; nothing is cloned here.
platform::GameObject& AddPiece(platform::GameObject& parent, std::string name, std::string mesh, MaterialPtr material,
                               glm::vec3 position = {0, 0, 0}) {
    platform::GameObject& piece = parent.AddChild(std::move(name));
    piece.localPosition = position;
    AddMesh(piece, std::move(mesh), std::move(material));
    return piece;
}

// Models are one unit along their longer side; tall ones (gloves, the sticker card) are shrunk.
float StageScale(Type type) {
    const auto [lo, hi] = art::ShapeOf(type).Bounds();
    const float width = hi.x - lo.x, height = hi.y - lo.y;
    // The height a shape has once its longer side is one unit: 2 wide by 1 tall gives 0.5.
    // Stickers count as a full unit high whatever their bounds, and the tiny floor keeps empty
    // bounds from dividing by zero.
    const float unitHeight = type == Type::Sticker ? 1.0f : height / std::max({width, height, 1e-6f});
    // Shrinks but doesn't enlarge: a unit height of 0.4 would allow 1.15 and is held at 1, while a
    // unit height of 1 gives 0.46.
    return std::min(1.0f, StageModelHeight / unitHeight);
}

// A type gets both texture layouts when any of its skins uses the newer one.
bool UsesNewLayout(const CatalogueData& catalogue, Type type) {
    // One matching skin settles the answer. A type with no items in the catalogue ends up with the
    // older layout alone.
    for (const auto& collection : catalogue.mainDB_)
        for (const auto& item : collection.collection)
            if (item.type == type && item.newUV) return true;
    return false;
}

// BuildModelSet fills this by position, and the four members have the same type, so reordering
// them would still compile but put materials on the wrong pieces.
struct PieceMaterials {
    MaterialPtr skin, sticker, counter, metal;
};

// Where stickers, charm and counter sit is filled in by ModelLayouts when the overview first shows.
void AddLayouts(platform::GameObject& model) {
    model.AddComponent<StickersPosition>();
    auto& camera = model.AddComponent<CameraPosition>();
    camera.cameraPos = ShooterCamera;
    camera.FoV = ShooterFieldOfView;
}

void BuildWeaponModel(platform::GameObject& model, Type type, bool bothLayouts, const PieceMaterials& materials) {
    model.localScale = glm::vec3(StageScale(type));
    // Shown only on StatTrack items.
    AddPiece(model, modelpieces::StatTrackCounter, std::string(art::meshes::StatTrack), materials.counter)
        .SetActive(false);
    if (bothLayouts) {
        AddPiece(model, "old", WeaponMeshName(type, false), materials.skin);
        AddPiece(model, "new", WeaponMeshName(type, true), materials.skin).SetActive(false);
    } else {
        AddMesh(model, WeaponMeshName(type, false), materials.skin);
    }
    AddLayouts(model);
}

void BuildCharmModel(platform::GameObject& model, const PieceMaterials& materials) {
    // The loop, chain and clip it hangs from, and the body that shows the charm itself.
    AddPiece(model, "Ring", std::string(art::meshes::CharmRing), materials.metal, {0, 0.56f, 0});
    AddPiece(model, "Chain", std::string(art::meshes::CharmChain), materials.metal, {0, 0.74f, 0}).localScale =
        glm::vec3(0.5f);
    AddPiece(model, "Clip", std::string(art::meshes::CharmClip), materials.metal, {0, 0.78f, 0});
    AddPiece(model, modelpieces::CharmBody, "", materials.skin);
    // With its loop the charm stands taller than a weapon; shrink it onto the same stage.
    const float scale = StageModelHeight / CharmModelHeight;
    model.localScale = glm::vec3(scale);
    model.localPosition = {0, -0.15f * scale, 0};
    AddLayouts(model);
}

void BuildModels(platform::GameObject& models, const CatalogueData& catalogue, const PieceMaterials& materials) {
    for (int value = 0; value < mainDBTypes::TypeCount; ++value) {
        const auto type = static_cast<Type>(value);
        // Models are added in the order of the enum's values and named after them, so changing
        // either changes how a model is found.
        platform::GameObject& model = models.AddChild(std::string(EnumName(type)));
        if (type == Type::Sticker) {
            model.localScale = glm::vec3(StageScale(type));
            AddMesh(model, std::string(art::meshes::Sticker), materials.sticker);
            AddLayouts(model);
        } else if (type == Type::Charm) {
            BuildCharmModel(model, materials);
        } else {
            BuildWeaponModel(model, type, UsesNewLayout(catalogue, type), materials);
        }
        model.SetActive(false);
    }
}

// The charm wears parts.charmMaterial.
void BuildCharm(ModelSetParts& parts, platform::GameObject& holder, const PieceMaterials& materials) {
    // The chain and body hang under one parent, so switching CharmMain on or off takes both along.
    platform::GameObject& charmMain = holder.AddChild("CharmMain");
    AddPiece(charmMain, "Chain", std::string(art::meshes::CharmChain), materials.metal).localScale =
        glm::vec3(CharmBodyScale * 1.4f);
    platform::GameObject& body = charmMain.AddChild("Charm");
    // Half the scaled body is 0.06, so with the extra 0.05 its centre lies 0.11 below CharmMain's
    // origin and a body one unit high has its top 0.05 below it.
    body.localPosition = {0, -0.5f * CharmBodyScale - 0.05f, 0};
    body.localScale = glm::vec3(CharmBodyScale);
    parts.charm = &AddMesh(body, "", parts.charmMaterial);
    // Shares the body's object with the renderer, so the collider follows the same position and
    // scale as the visible charm.
    parts.charmCollider = &body.AddComponent<platform::MeshCollider>();
    charmMain.SetActive(false);
    parts.charmMain = &charmMain;
}

}  // namespace

ModelMaterials MakeModelMaterials() {
    ModelMaterials materials;
    materials.material = MakeMaterial("Skin", "Skin");
    materials.stickerMaterial = MakeMaterial("StickerCard", "StickerItem");
    materials.stickerMaterial->SetColor("_Paper", StickerPaper);
    // A separate material for each slot lets the stickers differ from one another. These are the
    // only ones here flagged transparent.
    for (size_t i = 0; i < materials.stickersMaterial.size(); ++i)
        materials.stickersMaterial[i] = MakeMaterial("StickerSlot", "StickerSlot" + std::to_string(i), true);
    materials.charmMaterial = MakeMaterial("Lit", "Charm");
    return materials;
}

std::string WeaponMeshName(Type type, bool newLayout) { return art::meshes::Weapon(type, newLayout); }

ModelSetParts BuildModelSet(platform::GameObject& holder, const CatalogueData& catalogue,
                            const ModelMaterials& materials, bool drawAhead) {
    ModelSetParts parts;
    static_cast<ModelMaterials&>(parts) = materials;
    parts.holder = &holder;
    parts.models = &holder.AddChild("models");
    parts.models->AddComponent<ModelLayouts>(drawAhead);
    PieceMaterials shared{parts.material, parts.stickerMaterial, MakeMaterial("Lit", "StatTrackCounter"),
                          MakeMaterial("Lit", "Metal")};
    shared.counter->SetTexture(platform::Material::MainTexture, {std::string(art::sprites::StatTrack)});
    shared.metal->SetColor("_Color", MetalTint);
    BuildModels(*parts.models, catalogue, shared);

    platform::GameObject& slots = holder.AddChild("Stickers");
    for (size_t i = 0; i < parts.stickers.size(); ++i)
        parts.stickers[i] =
            &AddPiece(slots, "Slot" + std::to_string(i), std::string(art::meshes::Decal), parts.stickersMaterial[i]);
    BuildCharm(parts, holder, shared);
    return parts;
}

}  // namespace scene
