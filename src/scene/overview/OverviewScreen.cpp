#include "scene/overview/OverviewScreen.h"

#include <string>

#include "art/ArtNames.h"
#include "localization/LocalizedText.h"
#include "overview/ItemOverview.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"
#include "ui/FadeIn.h"

namespace scene {
namespace {

constexpr float StickerSize = 110;
constexpr platform::Color StatTrackOrange = platform::Color::FromBytes(238, 173, 62);

platform::GameObject& AddBadge(platform::GameObject& parent, std::string name, float x, std::string text,
                               platform::Color color) {
    platform::GameObject& badge = AddObject(parent, std::move(name), At(x, -400, 380, 80));
    AddPanel(badge, "Background", Fill(), Theme::PanelRaised, 20).raycastTarget = false;
    AddLabel(badge, "Label", Fill(10), std::move(text), 34, platform::TextAlignment::MiddleCenter, color);
    badge.SetActive(false);
    return badge;
}

}  // namespace

OverviewScreenParts BuildOverviewScreen(platform::GameObject& canvas, const CatalogueData& catalogue,
                                        const ModelMaterials& materials, bool drawAhead) {
    OverviewScreenParts parts;
    platform::GameObject& root = AddPanel(canvas, "Overview", Fill(), Theme::Backdrop, 0).Object();
    root.AddComponent<platform::CanvasGroup>();
    root.AddComponent<ui::FadeIn>();
    parts.mainObj = &root;
    parts.collectionBG = &AddImage(root, "CollectionBG", Fill());
    parts.collectionBG->preserveAspect = false;
    // The rarity's colour glows softly behind the item.
    parts.light_ = &AddImage(root, "Light", At(0, -20, 1500, 720), std::string(art::sprites::Glow));
    parts.stage = BuildOverviewModels(root, At(0, 0, 2160, 640), catalogue, materials, drawAhead);
    parts.itemName = &AddLabel(root, "ItemName", At(0, 420, 1800, 100), "", 64);
    parts.collectionIcon = &AddImage(root, "CollectionIcon", At(-340, 330, 70, 70));
    parts.collectionName = &AddLabel(root, "CollectionName", At(60, 330, 700, 70), "", 36,
                                     platform::TextAlignment::MiddleLeft, Theme::TextDim);
    parts.patternO = &AddBadge(root, "Pattern", 620, "", Theme::TextMain);
    parts.stattrackO = &AddBadge(root, "StatTrack", -620, "", StatTrackOrange);
    // The badge reads as the name line's StatTrack mark does, in the player's language.
    platform::Text* mark = parts.stattrackO->ChildNamed("Label")->GetComponent<platform::Text>();
    mark->Object().AddComponent<LocalizedText>("STATTRACK*", mark);
    std::array<float, 4> slotX{};
    for (size_t i = 0; i < slotX.size(); ++i) slotX[i] = (static_cast<float>(i) - 1.5f) * (StickerSize + 20);
    // The fitting controls' slot frames lie under the sticker icons.
    parts.fitting = BuildFittingControls(root, slotX, -320, StickerSize);
    for (size_t i = 0; i < parts.stickerIcon.size(); ++i) {
        parts.stickerIcon[i] = &AddImage(root, "Sticker" + std::to_string(i), At(slotX[i], -320, StickerSize, StickerSize));
        parts.stickerIcon[i]->color = platform::Color::Clear();
    }
    parts.closeButton = &AddCornerCloseButton(root);
    root.SetActive(false);
    return parts;
}

void WireItemOverview(ItemOverview& overview, const OverviewScreenParts& parts) {
    const OverviewModelParts& stage = parts.stage;
    overview.mainObj = parts.mainObj;
    overview.collectionBG = parts.collectionBG;
    overview.models = stage.models;
    overview.material = stage.material;
    overview.stickerMaterial = stage.stickerMaterial;
    overview.stickersMaterial = stage.stickersMaterial;
    overview.stickers = stage.stickers;
    overview.itemName = parts.itemName;
    overview.collectionName = parts.collectionName;
    overview.collectionIcon = parts.collectionIcon;
    overview.light_ = parts.light_;
    overview.transparentSprite = {std::string(art::sprites::Transparent)};
    overview.patternO = parts.patternO;
    overview.stattrackO = parts.stattrackO;
    overview.stickerIcon = parts.stickerIcon;
    overview.charmMain = stage.charmMain;
    overview.charm = stage.charm;
    overview.charmCollider = stage.charmCollider;
    overview.charmMaterial = stage.charmMaterial;
    WireFittingControls(overview, parts.fitting);
    ItemOverview* target = &overview;
    parts.closeButton->onClick.AddListener([target] { target->CloseOverview(); });
}

}  // namespace scene
