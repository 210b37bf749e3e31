#include "scene/minigames/ShootingRangeScreen.h"

#include <memory>
#include <string>

#include "art/RangeAndBombArt.h"
#include "minigames/range/GameOneLogic.h"
#include "minigames/range/RangeSounds.h"
#include "minigames/range/ShotAnimation.h"
#include "overview/ModelLayouts.h"
#include "overview/StickersPosition.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Viewport3D.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"
#include "scene/minigames/GameCounter.h"
#include "scene/minigames/MapPicker.h"
#include "scene/minigames/MiniGameFrame.h"

namespace scene {
namespace {

using platform::GameObject;

constexpr float TargetSize = 280;
// The weapon is held low on the left, its muzzle towards the targets, in the strip of the range below
// every map's target slots (with their health bars) and left of the hint: a slot is never covered.
const platform::RectLayout WeaponRect = TopLeft(0, 700, 1120, 380);
constexpr platform::Color Gunmetal{0.30f, 0.31f, 0.34f, 1};
// The point of the flash's picture that sits at the muzzle: its burst spreads ahead of the barrel.
constexpr glm::vec2 FlashOrigin{0.25f, 0.5f};

// Where the targets stand on each map: along the back wall indoors, at three distances in the yard.
std::vector<GameOneLogic::Map> RangeMaps() {
    // The order must match the cards given to the picker, since a card's index is what StartGame
    // receives. Each map lists three places, as many as there are target slots.
    return {{{"art/range/map0"}, false, {{-620, 40}, {-20, 60}, {580, 40}}},
            {{"art/range/map1"}, true, {{-640, 80}, {-40, 20}, {560, -40}}}};
}

void AddTargets(GameObject& screen, GameOneLogic& range) {
    GameObject& targets = AddObject(screen, "Targets", Fill());
    for (int slot = 0; slot < 3; ++slot) {
        platform::Image& picture = AddImage(targets, "Target" + std::to_string(slot), At(0, 0, TargetSize, TargetSize));
        picture.raycastTarget = true;  // a tap on the target is the shot
        GameObject& target = picture.Object();
        GameOneLogic* logic = &range;
        target.AddComponent<platform::Button>().onClick.AddListener([logic, slot] { logic->Shot(slot); });
        // The bar hangs below the picture: -280 / 2 - 18 = -158 from the target's centre. The back
        // is 180 by 18 and the bar 172 by 12, which leaves a rim of 4 at the ends and 3 above and
        // below.
        AddPanel(target, "HealthBack", At(0, -TargetSize / 2 - 18, 180, 18), Theme::Shade, 9).raycastTarget = false;
        platform::Image& health = AddPanel(target, "Health", At(0, -TargetSize / 2 - 18, 172, 12), Theme::Accent, 6);
        health.raycastTarget = false;
        health.fill = platform::ImageFill::Horizontal;
        target.SetActive(false);
        // Pushed in slot order, so an enemy's index equals the slot number its button passes to
        // Shot.
        range.enemies.push_back({&target, 0, {}, &health});
    }
    for (int picture = 0; picture < art::RangeTargetCount; ++picture)
        range.enemiesSprites.push_back({"art/range/target" + std::to_string(picture)});
}

platform::Viewport3D& AddWeaponView(GameObject& screen, std::string name) {
    GameObject& view = AddObject(screen, std::move(name), WeaponRect);
    auto& viewport = view.AddComponent<platform::Viewport3D>();
    // Framed like any weapon in hand until a skin's own model frames it.
    viewport.cameraPosition = ShooterCamera;
    viewport.fieldOfView = ShooterFieldOfView;
    return viewport;
}

// A short burst of light at the muzzle, shown by the shot animation; over the weapon, so after it. The
// range moves it to the muzzle of the model in hand.
GameObject& AddFlash(GameObject& screen, std::string name) {
    GameObject& flash = AddImage(screen, std::move(name), At(0, 0, 240, 240), "art/range/flash").Object();
    flash.rect.pivot = FlashOrigin;
    flash.SetActive(false);
    return flash;
}

ShotAnimation& AddShot(GameObject& screen, std::string name, GameObject& weapon, GameObject& flash) {
    // The animation has an object of its own beside the weapon and the flash, so hiding either of
    // them does not deactivate it.
    auto& shot = screen.AddChild(std::move(name)).AddComponent<ShotAnimation>();
    shot.weapon = &weapon;
    shot.flash = &flash;
    return shot;
}

// The plain rifle every player starts with: the standard model in bare gunmetal.
void AddStandardWeapon(GameObject& screen, GameOneLogic& range) {
    platform::Viewport3D& viewport = AddWeaponView(screen, "StandardWeapon");
    GameObject& holder = viewport.Object().AddChild("Holder");
    auto material = std::make_shared<platform::Material>("Lit", "StandardWeapon");
    material->SetColor("_Color", Gunmetal);
    GameObject& model = holder.AddChild(std::string(EnumName(mainDBTypes::Type::AKR)));
    // Only its muzzle is read from the layout the holder works out.
    model.AddComponent<StickersPosition>();
    holder.AddComponent<ModelLayouts>(false);
    auto& renderer = model.AddComponent<platform::MeshRenderer>();
    renderer.mesh = {WeaponMeshName(mainDBTypes::Type::AKR, false)};
    renderer.material = material;
    viewport.Object().SetActive(false);
    range.standartWeapon = &viewport.Object();
    range.shot[0] = &AddShot(screen, "StandardShot", holder, AddFlash(screen, "StandardFlash"));
}

void AddSkinWeapon(GameObject& screen, GameOneLogic& range, const CatalogueData& catalogue,
                   const ModelMaterials& materials) {
    platform::Viewport3D& viewport = AddWeaponView(screen, "SkinWeapon");
    GameObject& holder = viewport.Object().AddChild("Holder");
    // The last argument is false, so the places of stickers and charm are not worked out ahead on
    // a worker. The holder carries the whole set, and the shot animation below gets that holder,
    // so model, stickers and charm belong to one weapon.
    const ModelSetParts parts = BuildModelSet(holder, catalogue, materials, false);
    range._camera = &viewport;
    range.mainObj = &viewport.Object();
    range.models = parts.models;
    range.stickers = parts.stickers;
    range.charmMain = parts.charmMain;
    range.charm = parts.charm;
    range.charmCollider = parts.charmCollider;
    viewport.Object().SetActive(false);
    range.shot[1] = &AddShot(screen, "SkinShot", holder, AddFlash(screen, "SkinFlash"));
}

void AddHint(GameObject& screen, GameOneLogic& range) {
    // Anchored and pivoted at the bottom right corner, 30 units in from both edges, so it stays
    // there at any screen size.
    platform::Image& panel = AddPanel(screen, "Hint", {{1, 0}, {1, 0}, {1, 0}, {-30, 30}, {980, 120}}, Theme::Shade);
    panel.raycastTarget = false;
    AddLabel(panel.Object(), "Label", Fill(18), Key{"RangeStandardWeaponHint"}, 30, platform::TextAlignment::MiddleLeft)
        .overflow = platform::TextOverflow::ShrinkToFit;
    range.standardWeaponHint = &panel.Object();
}

// Returns the screen's root and hands the frame's close button back through `exit`.
GameObject& BuildRange(GameObject& canvas, const CatalogueData& catalogue, const ModelMaterials& materials,
                       platform::Button*& exit) {
    const MiniGameFrame frame = BuildMiniGameFrame(canvas, "ShootingRange", catalogue);
    GameObject& screen = *frame.screen;
    auto& range = screen.AddComponent<GameOneLogic>();
    // The range lies under the frame's header.
    GameObject& stage = AddObject(screen, "Stage", Fill());
    // The frame's header, title and close button are already children of the screen; without this
    // move the full-size stage would cover them and take their presses.
    stage.SetSiblingIndex(0);
    range.maps = RangeMaps();
    range.BG = &AddImage(stage, "BG", Fill());
    // The picture stretches to fill the screen, leaving no bare strips when the proportions
    // differ. The front below does the same, so the two stay lined up.
    range.BG->preserveAspect = false;
    AddTargets(stage, range);
    platform::Image& front = AddImage(stage, "Front", Fill(), "art/range/front");
    // Added after the targets so that it covers whatever part of them stands behind it.
    front.preserveAspect = false;
    range.obg = &front.Object();
    AddStandardWeapon(stage, range);
    AddSkinWeapon(stage, range, catalogue, materials);
    AddHint(stage, range);
    range.gold = frame.gold;
    range.coin = frame.coin;
    // Goes on the screen and not the stage, which keeps it above everything in the range.
    range.enemiesDefeat = &AddGameCounter(screen);
    auto& sound = screen.AddChild("ShotSound").AddComponent<platform::AudioSource>();
    sound.clip = RangeSounds::Shot();
    range.player = &sound;
    exit = frame.closeButton;
    GameOneLogic* logic = &range;
    // This runs in addition to the Closable that the feature later ties to the same button.
    exit->onClick.AddListener([logic] { logic->ExitGame(); });
    return screen;
}

}  // namespace

ShootingRangeParts BuildShootingRange(GameObject& canvas, const CatalogueData& catalogue,
                                      const ModelMaterials& materials) {
    ShootingRangeParts parts;
    parts.range = &BuildRange(canvas, catalogue, materials, parts.exit);
    GameOneLogic* logic = parts.range->GetComponent<GameOneLogic>();
    const MapPickerParts picker = BuildMapPicker(canvas, "ShootingRangeMaps", "MiniGameShootingRange", "RangeChooseMap",
                                                 {{"art/range/map0", "RangeMap0"}, {"art/range/map1", "RangeMap1"}},
                                                 [logic](int map) { logic->StartGame(map); });
    parts.maps = picker.panel;
    parts.closeMaps = picker.closeButton;
    return parts;
}

}  // namespace scene
