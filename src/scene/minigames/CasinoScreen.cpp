#include "scene/minigames/CasinoScreen.h"

#include <string>
#include <tuple>

#include "cases/StripAudio.h"
#include "catalogue/CatalogueData.h"
#include "minigames/casino/Casino.h"
#include "minigames/casino/CasinoOdds.h"
#include "minigames/casino/CasinoStripLayout.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"
#include "ui/EnterToConfirm.h"
#include "ui/HeldCloseHint.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr float StripY = 170;
constexpr float WindowHeight = CasinoStripLayout::CellHeight + 40;
constexpr float CellGap = 12;
constexpr float OddsRowHeight = 54;
// The odds table's three columns: centre and width.
constexpr float RangeX = -240, RangeWidth = 460;
constexpr float ChanceX = 110, ChanceWidth = 220;
constexpr float SoftX = 400, SoftWidth = 340;
constexpr platform::Color Glow = platform::Color::FromBytes(232, 170, 52, 36);
constexpr platform::Color Good = platform::Color::FromBytes(96, 214, 120);
constexpr platform::Color Warning = platform::Color::FromBytes(240, 128, 104);

void BuildCells(platform::GameObject& strip) {
    for (int i = 0; i < CasinoStripLayout::CellCount; ++i) {
        // The card is narrower than the pitch, the collider is not: no point of the strip lies
        // between two cells.
        const platform::RectLayout rect{{0, 0.5f},
                                        {0, 0.5f},
                                        {0.5f, 0.5f},
                                        {(i + 0.5f) * CasinoStripLayout::CellPitch, 0},
                                        {CasinoStripLayout::CellPitch - CellGap, CasinoStripLayout::CellHeight}};
        platform::Image& card = AddPanel(strip, std::to_string(i), rect, platform::Color::White(), 14);
        card.sprite = {"art/minigame/Card"};
        card.raycastTarget = false;
        platform::GameObject& cell = card.Object();
        cell.AddComponent<platform::BoxCollider2D>().size =
            glm::vec2{CasinoStripLayout::CellPitch, CasinoStripLayout::CellHeight};
        AddLabel(cell, "Label", Fill(10), " ", 56);
        AddPanel(cell, "Band", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 12}, {-40, 12}}, platform::Color::White(), 6)
            .raycastTarget = false;
    }
}

void BuildStrip(platform::GameObject& screen, CasinoScreenParts& parts) {
    AddPanel(screen, "Light", At(0, StripY, 2160, WindowHeight + 100), Glow, 0).raycastTarget = false;
    platform::Image& window =
        AddPanel(screen, "Wheel", At(0, StripY, 2 * CasinoStripLayout::WindowHalfWidth, WindowHeight), Theme::Panel);
    window.raycastTarget = false;
    window.Object().AddComponent<platform::RectMask>();
    platform::GameObject& strip =
        AddObject(window.Object(), "Strip",
                  {{0.5f, 0.5f},
                   {0.5f, 0.5f},
                   {0, 0.5f},
                   CasinoStripLayout::StartPosition,
                   {CasinoStripLayout::CellCount * CasinoStripLayout::CellPitch, CasinoStripLayout::CellHeight}});
    auto& body = strip.AddComponent<platform::Rigidbody2D>();
    body.SetMass(CasinoStripLayout::Mass);
    body.SetLinearDrag(CasinoStripLayout::LinearDrag);
    body.SetGravityScale(0);
    body.SetFreezeRotation(true);
    BuildCells(strip);
    platform::Image& line = AddPanel(window.Object(), "Line", At(0, 0, 6, WindowHeight), Theme::Accent, 0);
    line.raycastTarget = false;
    // The roulette's tick: every cell passing the line clicks, so the clicks slow down with the strip.
    auto& trigger = line.Object().AddComponent<platform::BoxCollider2D>();
    trigger.isTrigger = true;
    trigger.size = glm::vec2{2, CasinoStripLayout::CellHeight};
    line.Object().AddComponent<StripAudio>();
    // Above the window: the stop ray goes straight down from it into the cell it points at.
    parts.pointer =
        &AddImage(screen, "Pointer", At(0, StripY + WindowHeight / 2 + 34, 70, 70), "art/minigame/Pointer").Object();
    parts.strip = &strip;
}

void BuildBetControls(platform::GameObject& screen, CasinoScreenParts& parts) {
    parts.upChances = &AddLabel(screen, "UpChances", At(0, -10, 1400, 60), Key{"CasinoUpChances"}, 40,
                                platform::TextAlignment::MiddleCenter, Good)
                           .Object();
    parts.upChances->SetActive(false);
    parts.lastPrize = &AddLabel(screen, "LastPrize", At(0, -90, 1400, 70), "", 52);
    parts.lastPrize->Object().SetActive(false);
    AddLabel(screen, "BetCaption", At(-330, -200, 560, 50), Key{"CasinoBet"}, 32, platform::TextAlignment::MiddleLeft,
             Theme::TextDim);
    parts.bet = &AddInputField(screen, "Bet", At(-330, -270, 560, 90), Key{"CasinoBetPlaceholder"});
    parts.bet->Object().GetComponent<platform::Image>()->color = Theme::PanelRaised;
    // The field keeps what is typed; the bet's rule reads it, and the note under it says why a bet
    // is refused. Room for a sign, blanks and one digit past the 32-bit range.
    parts.bet->characterLimit = 14;
    parts.betNote =
        &AddLabel(screen, "BetNote", At(-110, -342, 1000, 40), "", 28, platform::TextAlignment::MiddleLeft, Warning);
    parts.spinButton =
        &AddButton(screen, "Spin", At(230, -270, 440, 100), Key{"CasinoSpin"}, nullptr, Theme::AccentDark);
    parts.oddsButton = &AddButton(screen, "OddsButton", At(0, -420, 560, 80), Key{"CasinoOdds"}, nullptr);
}

void AddOddsRow(platform::GameObject& table, CasinoOdds::Row& row, float y, size_t cell) {
    platform::GameObject& line = AddObject(table, "Row" + std::to_string(cell), At(0, y, 1100, OddsRowHeight - 6));
    row.swatch = &AddPanel(line, "Swatch", At(RangeX - RangeWidth / 2 - 40, 0, 40, 40), platform::Color::White(), 8);
    row.swatch->raycastTarget = false;
    row.range =
        &AddLabel(line, "Range", At(RangeX, 0, RangeWidth, OddsRowHeight), "", 34, platform::TextAlignment::MiddleLeft);
    row.chance = &AddLabel(line, "Chance", At(ChanceX, 0, ChanceWidth, OddsRowHeight), "", 34,
                           platform::TextAlignment::MiddleRight);
    row.softChance = &AddLabel(line, "SoftChance", At(SoftX, 0, SoftWidth, OddsRowHeight), "", 34,
                               platform::TextAlignment::MiddleRight);
}

void BuildOddsPanel(platform::GameObject& screen, CasinoScreenParts& parts) {
    platform::GameObject& panel = AddPanel(screen, "Odds", Fill(), Theme::Shade, 0).Object();
    platform::GameObject& box = AddPanel(panel, "Box", At(0, 0, 1300, 960)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Title", At(0, 420, 1200, 70), Key{"CasinoOddsTitle"}, 46);
    platform::GameObject& table = AddObject(box, "Table", At(0, 70, 1100, 600));
    const float top = 270;
    for (const auto& [name, key, x, width, alignment] :
         {std::tuple{"RangeCaption", "CasinoOddsRange", RangeX, RangeWidth, platform::TextAlignment::MiddleLeft},
          std::tuple{"ChanceCaption", "CasinoOddsChance", ChanceX, ChanceWidth, platform::TextAlignment::MiddleRight},
          std::tuple{"SoftCaption", "CasinoOddsSoft", SoftX, SoftWidth, platform::TextAlignment::MiddleRight}}) {
        platform::Text& caption =
            AddLabel(table, name, At(x, top, width, OddsRowHeight), Key{key}, 30, alignment, Theme::TextDim);
        caption.wordWrap = false;
        caption.overflow = platform::TextOverflow::ShrinkToFit;
    }
    // The top prize first, as the strip's colours run from rare to common.
    for (size_t cell = 0; cell < parts.oddsRows.size(); ++cell) {
        const float y = top - OddsRowHeight * static_cast<float>(parts.oddsRows.size() - cell);
        AddOddsRow(table, parts.oddsRows[cell], y, cell);
    }
    platform::GameObject& payback = AddObject(table, "Payback", At(0, top - OddsRowHeight * 9.2f, 1100, 60));
    AddLabel(payback, "Caption", At(RangeX, 0, RangeWidth, 60), Key{"CasinoPayback"}, 34,
             platform::TextAlignment::MiddleLeft, Theme::Accent);
    parts.payback = &AddLabel(payback, "Value", At(ChanceX, 0, ChanceWidth, 60), "", 38,
                              platform::TextAlignment::MiddleRight, Theme::Accent);
    parts.softPayback = &AddLabel(payback, "SoftValue", At(SoftX, 0, SoftWidth, 60), "", 38,
                                  platform::TextAlignment::MiddleRight, Theme::Accent);
    AddLabel(box, "Note", At(0, -300, 1200, 90), Key{"CasinoOddsNote"}, 28, platform::TextAlignment::MiddleCenter,
             Theme::TextDim)
        .overflow = platform::TextOverflow::ShrinkToFit;
    parts.oddsCloseButton = &AddButton(box, "Close", At(0, -405, 360, 90), Key{"Close"}, nullptr);
    parts.oddsPanel = &panel;
    panel.SetActive(false);
}

}  // namespace

CasinoScreenParts BuildCasinoScreen(platform::GameObject& canvas, const CatalogueData& catalogue) {
    CasinoScreenParts parts;
    parts.frame = BuildMiniGameFrame(canvas, "Casino", catalogue);
    platform::GameObject& screen = *parts.frame.screen;
    BuildStrip(screen, parts);
    BuildBetControls(screen, parts);
    // On top of everything but the odds while the strip spins, so no control of the screen can be pressed.
    parts.shieldPanel = &AddPanel(screen, "Shield", Fill(), platform::Color::Clear(), 0).Object();
    parts.shieldPanel->SetActive(false);
    parts.closeHint = &AddHeldCloseHint(screen);
    BuildOddsPanel(screen, parts);
    return parts;
}

void WireCasino(Casino& casino, CasinoOdds& odds, const CasinoScreenParts& parts) {
    casino.mainSpinObject = parts.strip;
    casino.spinRigidbody = parts.strip->GetComponent<platform::Rigidbody2D>();
    casino.OpenButton = parts.spinButton;
    casino.ShieldPanel = parts.shieldPanel;
    casino.bet = parts.bet;
    casino.betNote = parts.betNote;
    casino.gold = parts.frame.gold;
    casino.coin = parts.frame.coin;
    casino.upChances = parts.upChances;
    casino.col = parts.pointer;
    casino.lastPrize = parts.lastPrize;
    odds.casino = &casino;
    odds.panel = parts.oddsPanel;
    odds.rows = parts.oddsRows;
    odds.payback = parts.payback;
    odds.softPayback = parts.softPayback;
    Casino* target = &casino;
    CasinoOdds* disclosure = &odds;
    platform::GameObject* screen = parts.frame.screen;
    parts.spinButton->onClick.AddListener([target] { target->Spin(); });
    // Enter spins wherever the spin control could be pressed, typing in the bet field included.
    auto& enter = screen->AddComponent<ui::EnterToConfirm>(parts.spinButton);
    parts.bet->onSubmit.AddListener([&enter](const std::string&) { enter.Confirm(); });
    ui::HeldCloseHint::Attach(*parts.frame.closeButton, *parts.closeHint, [target] { return target->IsSpinning(); });
    parts.oddsButton->onClick.AddListener([disclosure] { disclosure->Open(); });
    parts.oddsCloseButton->onClick.AddListener([disclosure] { disclosure->Close(); });
    // The bet is already taken while the strip runs: the screen stays until it has paid.
    parts.frame.closeButton->onClick.AddListener([target, screen] {
        if (!target->IsSpinning()) screen->SetActive(false);
    });
}

}  // namespace scene
