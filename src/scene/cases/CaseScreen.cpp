#include "scene/cases/CaseScreen.h"

#include <algorithm>
#include <string>

#include "cases/CaseLogic.h"
#include "cases/SpinItemInfo.h"
#include "cases/StripAudio.h"
#include "cases/StripLayout.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Text.h"
#include "scene/cases/RouletteMarks.h"
#include "scene/common/UiFactory.h"
#include "ui/HeldCloseHint.h"

namespace scene {
namespace {

using StripLayout::CellHeight;
using StripLayout::CellPitch;

constexpr float RouletteY = 170;
constexpr float RouletteHeight = CellHeight + 40;
constexpr float MarkerBelowStrip = 20;
// The contents list: two rows of slots, as many columns as the biggest case needs, narrowing the
// slots once more than eight columns would not fit the grid's width.
constexpr size_t MinSlotColumns = 8;
constexpr size_t SlotRows = 2;
constexpr float SlotGap = 12;
// Eight columns of 228-wide slots with gaps of 12: 8 * 240 = 1920. The width stays fixed when more
// columns are needed.
constexpr float GridWidth = MinSlotColumns * (228 + SlotGap);
constexpr float SlotHeight = 160;
constexpr platform::Color Glow = platform::Color::FromBytes(232, 170, 52, 90);

// Picture, rarity frame with the name: what CaseCell fills.
CaseCell AddItemFace(platform::GameObject& cell, float width, float height) {
    CaseCell face;
    face.object = &cell;
    face.picture = &AddImage(cell, "Picture", At(0, 22, width - 30, height - 80));
    face.rarity = &AddPanel(cell, "Rarity", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-8, 44}}, Theme::Accent, 8);
    face.rarity->raycastTarget = false;
    face.name = &AddLabel(face.rarity->Object(), "Name", Fill(4), "", 20);
    face.name->overflow = platform::TextOverflow::ShrinkToFit;
    return face;
}

void BuildCells(platform::GameObject& strip, std::vector<CaseCell>& cells) {
    for (int i = 0; i < StripLayout::CellCount; ++i) {
        // Cells touch edge to edge: the collider is the whole pitch, so the marker always has a cell.
        const platform::RectLayout rect{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {i * CellPitch, 0}, {CellPitch, CellHeight}};
        platform::Image& card = AddPanel(strip, std::to_string(i), rect, Theme::PanelRaised, 6);
        card.raycastTarget = false;
        platform::GameObject& cell = card.Object();
        cell.AddComponent<platform::BoxCollider2D>();
        cell.AddComponent<SpinItemInfo>();
        cells.push_back(AddItemFace(cell, CellPitch, CellHeight));
    }
}

platform::GameObject& BuildRoulette(platform::GameObject& casino, CaseScreenParts& parts) {
    parts.light_ = &AddPanel(casino, "Light", At(0, RouletteY, 2160, RouletteHeight + 120), Glow, 0);
    parts.light_->raycastTarget = false;
    parts.strip = &AddPanel(casino, "Roulette", At(0, RouletteY, 2 * StripLayout::WindowHalfWidth, RouletteHeight));
    platform::GameObject& window = parts.strip->Object();
    window.AddComponent<platform::RectMask>();
    platform::GameObject& track = AddObject(window, "Track", At(StripLayout::TrackOffsetX, 0, 0, 0));
    platform::GameObject& strip = AddObject(track, "Strip",
                                            {{0.5f, 0.5f},
                                             {0.5f, 0.5f},
                                             {0, 0.5f},
                                             StripLayout::StartPosition,
                                             {StripLayout::CellCount * CellPitch, CellHeight}});
    auto& body = strip.AddComponent<platform::Rigidbody2D>();
    body.SetMass(StripLayout::Mass);
    body.SetLinearDrag(StripLayout::LinearDrag);
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    BuildCells(strip, parts.stripCells);
    parts.litCell = &BuildLitCell(track, CellPitch, CellHeight);
    platform::GameObject& marker = BuildMarker(window, RouletteHeight);
    auto& trigger = marker.AddComponent<platform::BoxCollider2D>();
    trigger.isTrigger = true;
    trigger.size = glm::vec2{2, CellHeight};
    trigger.offset = {0, StripLayout::StartPosition.y};
    marker.AddComponent<StripAudio>();
    parts.mainSpinObject = &strip;
    return window;
}

void BuildIncludes(platform::GameObject& casino, CaseScreenParts& parts, size_t slotCount) {
    const size_t columns = std::max(MinSlotColumns, (slotCount + SlotRows - 1) / SlotRows);
    const float pitch = GridWidth / static_cast<float>(columns);
    const float slotWidth = pitch - SlotGap;
    const float height = SlotRows * (SlotHeight + SlotGap);
    platform::GameObject& grid = AddObject(casino, "Includes", At(0, -260, GridWidth, height));
    for (size_t i = 0; i < columns * SlotRows; ++i) {
        const float x = static_cast<float>(i % columns) * pitch;
        const float y = static_cast<float>(i / columns) * (SlotHeight + SlotGap);
        platform::GameObject& slot =
            AddPanel(grid, "Slot" + std::to_string(i), TopLeft(x, y, slotWidth, SlotHeight), Theme::PanelRaised, 14)
                .Object();
        slot.GetComponent<platform::Image>()->raycastTarget = false;
        CaseCell& face = parts.contentSlots.emplace_back(AddItemFace(slot, slotWidth, SlotHeight));
        face.chance = &AddLabel(slot, "Chance", TopLeft(8, 4, slotWidth - 16, 30), "", 20,
                                platform::TextAlignment::UpperRight, Theme::TextDim);
        slot.SetActive(false);
    }
    parts.mainIncludesObject = &grid;
}

}  // namespace

CaseScreenParts BuildCaseScreen(platform::GameObject& canvas, size_t slotCount) {
    CaseScreenParts parts;
    platform::GameObject& casino = AddPanel(canvas, "CaseScreen", Fill(), Theme::Backdrop, 0).Object();
    parts.casino = &casino;
    parts.collectionIcon = &AddImage(casino, "CollectionIcon", At(-900, 440, 120, 120));
    parts.caseName = &AddLabel(casino, "CaseName", At(0, 440, 1400, 90), "", 60);
    parts.closeButton = &AddCornerCloseButton(casino);
    const platform::GameObject& window = BuildRoulette(casino, parts);
    parts.oddsText =
        &AddLabel(casino, "Odds", At(0, -64, 2000, 40), "", 28, platform::TextAlignment::MiddleCenter, Theme::TextDim);
    BuildIncludes(casino, parts, slotCount);
    parts.openButton = &AddButton(casino, "Open", At(0, -485, 420, 90), Key{"Open"}, nullptr, Theme::AccentDark);
    parts.buyButton = &AddButton(casino, "Buy", At(0, -485, 420, 90), "", nullptr, Theme::AccentDark);
    parts.buyLabel = &AddLabel(parts.buyButton->Object(), "Label", Fill(12), "", 34);
    parts.buyLabel->overflow = platform::TextOverflow::ShrinkToFit;
    parts.balance = &AddLabel(casino, "Balance", At(610, -485, 700, 60), "", 32, platform::TextAlignment::MiddleLeft,
                              Theme::TextDim);
    // On top of everything while the strip spins, so no control of the screen can be pressed.
    parts.shieldPanel = &AddPanel(casino, "Shield", Fill(), platform::Color::Clear(), 0).Object();
    parts.shieldPanel->SetActive(false);
    parts.closeHint = &AddHeldCloseHint(casino);
    casino.SetActive(false);

    const platform::Rect windowRect = window.LocalRect();
    parts.markerPoint = {windowRect.Center().x,
                         windowRect.Center().y + StripLayout::StartPosition.y - CellHeight / 2 - MarkerBelowStrip};
    return parts;
}

void WireCaseLogic(CaseLogic& logic, const CaseScreenParts& parts) {
    logic.casino = parts.casino;
    logic.mainSpinObject = parts.mainSpinObject;
    logic.mainIncludesObject = parts.mainIncludesObject;
    logic.stripCells = parts.stripCells;
    logic.contentSlots = parts.contentSlots;
    logic.BuyButton = parts.buyButton;
    logic.OpenButton = parts.openButton;
    logic.ShieldPanel = parts.shieldPanel;
    logic.strip = parts.strip;
    logic.light_ = parts.light_;
    logic.colors = {Theme::Accent};
    logic.openButtonImage = parts.openButton->Object().GetComponent<platform::Image>();
    // The control's picture carries its own colours; a tint would darken it.
    logic.openButtonImage->color = platform::Color::White();
    logic.buttonSprites = {platform::Sprite{"ui/button-open-case"}, platform::Sprite{"ui/button-open-box"}};
    logic.collectionIcon = parts.collectionIcon;
    logic.caseName = parts.caseName;
    logic.oddsText = parts.oddsText;
    logic.markerPoint = parts.markerPoint;
    CaseLogic* target = &logic;
    parts.openButton->onClick.AddListener([target] { target->Spin(); });
    parts.buyButton->onClick.AddListener([target] { target->PurchaseCase(); });
    parts.closeButton->onClick.AddListener([target] { target->CloseCasino(); });
    ui::HeldCloseHint::Attach(*parts.closeButton, *parts.closeHint, [target] { return target->IsSpinning(); });
}

}  // namespace scene
