#include "scene/cases/CaseScreen.h"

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
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

using StripLayout::CellHeight;
using StripLayout::CellPitch;

constexpr float RouletteY = 170;
constexpr float RouletteHeight = CellHeight + 40;
constexpr float MarkerBelowStrip = 20;
constexpr int SlotColumns = 8;
constexpr int SlotRows = 2;
constexpr float SlotWidth = 228;
constexpr float SlotHeight = 160;
constexpr float SlotGap = 12;
constexpr platform::Color Glow = platform::Color::FromBytes(232, 170, 52, 90);

// Picture, rarity frame with the name: the layout CaseCell fills.
void AddItemFace(platform::GameObject& cell, float width, float height) {
    AddImage(cell, "Picture", At(0, 22, width - 30, height - 80));
    platform::GameObject& frame =
        AddPanel(cell, "Rarity", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 4}, {-8, 44}}, Theme::Accent, 8).Object();
    frame.GetComponent<platform::Image>()->raycastTarget = false;
    AddLabel(frame, "Name", Fill(4), "", 20).overflow = platform::TextOverflow::ShrinkToFit;
}

void BuildCells(platform::GameObject& strip) {
    for (int i = 0; i < StripLayout::CellCount; ++i) {
        // Cells touch edge to edge: the collider is the whole pitch, so the marker always has a cell.
        const platform::RectLayout rect{{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {i * CellPitch, 0}, {CellPitch, CellHeight}};
        platform::Image& card = AddPanel(strip, std::to_string(i), rect, Theme::PanelRaised, 6);
        card.raycastTarget = false;
        platform::GameObject& cell = card.Object();
        cell.AddComponent<platform::BoxCollider2D>();
        cell.AddComponent<SpinItemInfo>();
        AddItemFace(cell, CellPitch, CellHeight);
    }
}

platform::GameObject& BuildRoulette(platform::GameObject& casino, CaseScreenParts& parts) {
    parts.light_ = &AddPanel(casino, "Light", At(0, RouletteY, 2160, RouletteHeight + 120), Glow, 0);
    parts.light_->raycastTarget = false;
    parts.strip = &AddPanel(casino, "Roulette", At(0, RouletteY, 2 * StripLayout::WindowHalfWidth, RouletteHeight));
    platform::GameObject& window = parts.strip->Object();
    window.AddComponent<platform::RectMask>();
    platform::GameObject& track = AddObject(window, "Track", At(StripLayout::TrackOffsetX, 0, 0, 0));
    platform::GameObject& strip = AddObject(
        track, "Strip",
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, StripLayout::StartPosition, {StripLayout::CellCount * CellPitch, CellHeight}});
    auto& body = strip.AddComponent<platform::Rigidbody2D>();
    body.SetMass(StripLayout::Mass);
    body.SetLinearDrag(StripLayout::LinearDrag);
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    BuildCells(strip);
    platform::GameObject& marker = AddPanel(window, "Marker", At(0, 0, 6, RouletteHeight), Theme::Accent, 0).Object();
    marker.GetComponent<platform::Image>()->raycastTarget = false;
    auto& trigger = marker.AddComponent<platform::BoxCollider2D>();
    trigger.isTrigger = true;
    trigger.size = glm::vec2{2, CellHeight};
    trigger.offset = {0, StripLayout::StartPosition.y};
    marker.AddComponent<StripAudio>();
    parts.mainSpinObject = &strip;
    return window;
}

void BuildIncludes(platform::GameObject& casino, CaseScreenParts& parts) {
    const float width = SlotColumns * (SlotWidth + SlotGap);
    const float height = SlotRows * (SlotHeight + SlotGap);
    platform::GameObject& grid = AddObject(casino, "Includes", At(0, -260, width, height));
    for (int i = 0; i < SlotColumns * SlotRows; ++i) {
        const float x = static_cast<float>(i % SlotColumns) * (SlotWidth + SlotGap);
        const float y = static_cast<float>(i / SlotColumns) * (SlotHeight + SlotGap);
        platform::GameObject& slot =
            AddPanel(grid, "Slot" + std::to_string(i), TopLeft(x, y, SlotWidth, SlotHeight), Theme::PanelRaised, 14)
                .Object();
        slot.GetComponent<platform::Image>()->raycastTarget = false;
        AddItemFace(slot, SlotWidth, SlotHeight);
        AddLabel(slot, "Chance", TopLeft(8, 4, SlotWidth - 16, 30), "", 20, platform::TextAlignment::UpperRight,
                 Theme::TextDim);
        slot.SetActive(false);
    }
    parts.mainIncludesObject = &grid;
}

}  // namespace

CaseScreenParts BuildCaseScreen(platform::GameObject& canvas) {
    CaseScreenParts parts;
    platform::GameObject& casino = AddPanel(canvas, "CaseScreen", Fill(), Theme::Backdrop, 0).Object();
    parts.casino = &casino;
    parts.collectionIcon = &AddImage(casino, "CollectionIcon", At(-900, 440, 120, 120));
    parts.caseName = &AddLabel(casino, "CaseName", At(0, 440, 1400, 90), "", 60);
    parts.closeButton = &AddCornerCloseButton(casino);
    const platform::GameObject& window = BuildRoulette(casino, parts);
    parts.oddsText = &AddLabel(casino, "Odds", At(0, -64, 2000, 40), "", 28, platform::TextAlignment::MiddleCenter,
                               Theme::TextDim);
    BuildIncludes(casino, parts);
    parts.openButton = &AddButton(casino, "Open", At(0, -485, 420, 90), Key{"Open"}, nullptr, Theme::AccentDark);
    parts.buyButton = &AddButton(casino, "Buy", At(0, -485, 420, 90), Key{"Buy"}, nullptr, Theme::AccentDark);
    // On top of everything while the strip spins, so no control of the screen can be pressed.
    parts.shieldPanel = &AddPanel(casino, "Shield", Fill(), platform::Color::Clear(), 0).Object();
    parts.shieldPanel->SetActive(false);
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
    logic.BuyButton = parts.buyButton;
    logic.OpenButton = parts.openButton;
    logic.ShieldPanel = parts.shieldPanel;
    logic.strip = parts.strip;
    logic.light_ = parts.light_;
    logic.colors = {Theme::Accent};
    logic.openButtonImage = parts.openButton->Object().GetComponent<platform::Image>();
    logic.buttonSprites = {platform::Sprite{"ui/button-open-case"}, platform::Sprite{"ui/button-open-box"}};
    logic.collectionIcon = parts.collectionIcon;
    logic.caseName = parts.caseName;
    logic.oddsText = parts.oddsText;
    logic.markerPoint = parts.markerPoint;
    CaseLogic* target = &logic;
    parts.openButton->onClick.AddListener([target] { target->Spin(); });
    parts.buyButton->onClick.AddListener([target] { target->PurchaseCase(); });
    parts.closeButton->onClick.AddListener([target] { target->CloseCasino(); });
}

}  // namespace scene
