#include "scene/overview/OverviewScreen.h"

#include <string>

#include "art/ArtNames.h"
#include "overview/ItemOverview.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/Theme.h"
#include "scene/common/UiFactory.h"
#include "scene/overview/StickerRow.h"
#include "ui/FadeIn.h"

namespace scene {
namespace {

constexpr float StickerSize = 110;
// The title: its right edge keeps well clear of the close control (its left edge at x 805).
constexpr float TitleY = 392;
constexpr float TitleWidth = 1440;
constexpr float TitleHeight = 200;
constexpr float BadgeSize = 110;
constexpr float BadgeRoom = 140;  // each side of the lines: the badge on the left, symmetry on the right
constexpr platform::Color TitleShade = platform::Color::FromBytes(8, 9, 14, 170);
constexpr platform::Color CollectionText = platform::Color::FromBytes(205, 210, 225);

platform::GameObject& AddBadge(platform::GameObject& parent, std::string name, float x, std::string text,
                               platform::Color color) {
    platform::GameObject& badge = AddObject(parent, std::move(name), At(x, -400, 380, 80));
    AddPanel(badge, "Background", Fill(), Theme::PanelRaised, 20).raycastTarget = false;
    AddLabel(badge, "Label", Fill(10), std::move(text), 34, platform::TextAlignment::MiddleCenter, color);
    badge.SetActive(false);
    return badge;
}

// The name and collection lines, centred on a shade that keeps them readable on any backdrop, light
// ones included, and clear of the close control in the corner. The collection's badge closes the
// shade on the left. A StatTrack item's mark is the orange word in the name line; the StatTrack
// object underlines the shade in the same orange rather than saying it again.
void BuildTitle(platform::GameObject& root, OverviewScreenParts& parts) {
    AddPanel(root, "TitleShade", At(0, TitleY, TitleWidth, TitleHeight), TitleShade, 28).raycastTarget = false;
    parts.itemName = &AddLabel(root, "ItemName", At(0, TitleY + 42, TitleWidth - 2 * BadgeRoom, 90), "", 60);
    parts.itemName->overflow = platform::TextOverflow::ShrinkToFit;
    parts.itemName->wordWrap = false;
    parts.collectionName = &AddLabel(root, "CollectionName", At(0, TitleY - 48, TitleWidth - 2 * BadgeRoom, 56), "", 34,
                                     platform::TextAlignment::MiddleCenter, CollectionText);
    parts.collectionName->overflow = platform::TextOverflow::ShrinkToFit;
    parts.collectionIcon =
        &AddImage(root, "CollectionIcon", At(-TitleWidth / 2 + BadgeRoom / 2 + 6, TitleY, BadgeSize, BadgeSize));
    platform::Image& underline =
        AddPanel(root, "StatTrack", At(0, TitleY - TitleHeight / 2 + 4, TitleWidth - 48, 6), Theme::StatTrackOrange, 3);
    underline.raycastTarget = false;
    parts.stattrackO = &underline.Object();
    parts.stattrackO->SetActive(false);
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
    BuildTitle(root, parts);
    parts.patternO = &AddBadge(root, "Pattern", 620, "", Theme::TextMain);
    parts.patternLabel = parts.patternO->ChildNamed("Label")->GetComponent<platform::Text>();
    std::array<float, 4> slotX{};
    for (size_t i = 0; i < slotX.size(); ++i) slotX[i] = (static_cast<float>(i) - 1.5f) * (StickerSize + 20);
    // The fitting controls' slot frames lie under the sticker icons.
    parts.fitting = BuildFittingControls(root, slotX, -320, StickerSize);
    for (size_t i = 0; i < parts.stickerIcon.size(); ++i) {
        parts.stickerIcon[i] =
            &AddImage(root, "Sticker" + std::to_string(i), At(slotX[i], -320, StickerSize, StickerSize));
        parts.stickerIcon[i]->color = platform::Color::Clear();
    }
    auto& row = root.AddComponent<StickerRow>();
    row.icons = parts.stickerIcon;
    row.slotX = slotX;
    row.pitch = StickerSize + 20;
    row.fittingSlots = parts.fitting.stickersMain;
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
    overview.patternLabel = parts.patternLabel;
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
