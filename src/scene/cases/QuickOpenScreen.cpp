#include "scene/cases/QuickOpenScreen.h"

#include <string>

#include "cases/CaseLogic.h"
#include "cases/SeriesOffer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/cases/CaseScreen.h"
#include "scene/cases/CaseScreenKeys.h"
#include "scene/cases/QuickOpenControls.h"
#include "scene/common/UiFactory.h"
#include "ui/Closable.h"

namespace scene {
namespace {

// Shared by the shield's controls and the open-several group, so both sit on one line of the
// screen.
constexpr float ControlsY = -485;
// Rows follow each other every RowHeight + 6 = 56 units; BuildRow, the rows' container and
// LayOutSummary all have to use the same step.
constexpr float RowHeight = 50;
constexpr float CardWidth = 1400;
constexpr float CardHeight = 960;  // before the first summary fits it to its rows

// Creation order matters: the strip's skip area comes first so that the controls added after it
// lie above it and receive their own taps.
void BuildShieldControls(platform::GameObject& shield, const CaseScreenParts& screen, QuickOpenParts& parts) {
    // Under the other controls: a tap anywhere on the strip's window skips.
    // The shield fills the screen as the strip's window's parent does, so the same layout covers it.
    parts.stripSkip = &AddButton(shield, "StripSkip", screen.strip->Object().rect, "", nullptr);
    // Made transparent instead of inactive, since an inactive object could not be tapped.
    parts.stripSkip->Object().GetComponent<platform::Image>()->color = platform::Color::Clear();
    parts.skip = &AddButton(shield, "Skip", At(0, ControlsY, 420, 90), Key{"Skip"}, nullptr, Theme::AccentDark);
    // Left of the open control: its right holds the balance line.
    parts.skipAll = &AddButton(shield, "SkipAll", At(-480, ControlsY, 420, 90), Key{"SkipAll"}, nullptr);
    // Positions are centres, so the progress spans -960 to -720, skip-all -690 to -270 and skip
    // -210 to 210, with no overlap.
    parts.progress = &AddLabel(shield, "Progress", At(-840, ControlsY, 240, 90), "", 40,
                               platform::TextAlignment::MiddleCenter, Theme::TextDim);
}

void BuildSeveral(platform::GameObject& casino, QuickOpenParts& parts) {
    parts.several = &AddObject(casino, "OpenSeveral", At(-560, ControlsY, 580, 90));
    // Labelled with the full steps; QuickOpenControls relabels them by the copies owned.
    for (size_t i = 0; i < parts.severalButtons.size(); ++i)
        parts.severalButtons[i] =
            &AddButton(*parts.several, std::to_string(i), TopLeft(static_cast<float>(i) * 200, 0, 180, 90),
                       "\u00d7" + std::to_string(SeriesOffer::Steps[i]), nullptr, Theme::AccentDark);
}

SummaryRowParts BuildRow(platform::GameObject& rows, size_t index) {
    SummaryRowParts row;
    platform::Image& back = AddPanel(
        rows, std::to_string(index),
        TopLeft(0, static_cast<float>(index) * (RowHeight + 6), CardWidth - 120, RowHeight), Theme::PanelRaised, 10);
    back.raycastTarget = false;
    row.row = &back.Object();
    row.rarityBar = &AddPanel(*row.row, "RarityBar", TopLeft(0, 0, 14, RowHeight), Theme::Accent, 6);
    row.rarityBar->raycastTarget = false;
    row.name = &AddLabel(*row.row, "Name", TopLeft(36, 0, 700, RowHeight), "", 30, platform::TextAlignment::MiddleLeft);
    row.name->overflow = platform::TextOverflow::ShrinkToFit;
    row.rarity = &AddLabel(*row.row, "Rarity", TopLeft(760, 0, 260, RowHeight), "", 28,
                           platform::TextAlignment::MiddleLeft, Theme::TextDim);
    row.price =
        &AddLabel(*row.row, "Price", TopLeft(1020, 0, 240, RowHeight), "", 30, platform::TextAlignment::MiddleRight);
    return row;
}

// Both BuildSummary and LayOutSummary measure from here; if they differed, the totals would no
// longer meet the last row.
constexpr float RowsTop = 110;
// Has to hold the close control, whose lower edge is at 160 + 86 = 246.
constexpr float TotalsHeight = 280;

void BuildSummary(platform::GameObject& casino, QuickOpenParts& parts) {
    SummaryPanelParts& summary = parts.summary;
    summary.panel = &AddPanel(casino, "Summary", Fill(), Theme::Shade, 0).Object();
    summary.card = &AddPanel(*summary.panel, "Card", At(0, 0, CardWidth, CardHeight)).Object();
    platform::GameObject& card = *summary.card;
    summary.heading = &AddLabel(card, "Heading", TopLeft(60, 24, CardWidth - 120, 70), "", 44);
    summary.heading->overflow = platform::TextOverflow::ShrinkToFit;
    platform::GameObject& rows = AddObject(card, "Rows", TopLeft(60, RowsTop, CardWidth - 120, 10 * (RowHeight + 6)));
    for (size_t i = 0; i < summary.rows.size(); ++i) summary.rows[i] = BuildRow(rows, i);
    summary.totals = &AddObject(card, "Totals", TopLeft(60, RowsTop, CardWidth - 120, TotalsHeight));
    platform::GameObject& totals = *summary.totals;
    summary.value = &AddLabel(totals, "Value", TopLeft(0, 14, 640, 50), "", 32, platform::TextAlignment::MiddleLeft);
    summary.cost =
        &AddLabel(totals, "Cost", TopLeft(640, 14, CardWidth - 760, 50), "", 32, platform::TextAlignment::MiddleRight);
    summary.balance = &AddLabel(totals, "Balance", TopLeft(0, 70, CardWidth - 120, 60), "", 40);
    summary.closeButton = &AddButton(totals, "Close", TopLeft(CardWidth / 2 - 260, 160, 400, 86), Key{"Close"}, nullptr,
                                     Theme::AccentDark);
    summary.panel->SetActive(false);
}

}  // namespace

// With 4 rows the rows take 224, the totals start at 334 and the card is 110 + 224 + 280 + 20 =
// 634 high; with none, the totals start at 110 and the card is 410 high. Rows beyond the count are
// not hidden here, so the caller has to do that.
void LayOutSummary(const SummaryPanelParts& summary, size_t rows) {
    const float rowsHeight = static_cast<float>(rows) * (RowHeight + 6);
    summary.totals->rect = TopLeft(60, RowsTop + rowsHeight, CardWidth - 120, TotalsHeight);
    summary.card->rect = At(0, 0, CardWidth, RowsTop + rowsHeight + TotalsHeight + 20);
}

QuickOpenParts BuildQuickOpen(const CaseScreenParts& screen) {
    QuickOpenParts parts;
    BuildShieldControls(*screen.shieldPanel, screen, parts);
    BuildSeveral(*screen.casino, parts);
    // Last on the screen, so it lies over the shield and the controls.
    BuildSummary(*screen.casino, parts);
    return parts;
}

// Call once per screen: a second call would add every listener again, and one press would then act
// twice. The logic and the catalogue are kept by address and must outlive the screen's controls.
void WireQuickOpen(CaseLogic& logic, const mainDB& catalogue, const CaseScreenParts& screen,
                   const QuickOpenParts& parts) {
    CaseLogic* target = &logic;
    parts.skip->onClick.AddListener([target] { target->Skip(); });
    parts.stripSkip->onClick.AddListener([target] { target->Skip(); });
    parts.skipAll->onClick.AddListener([target] { target->SkipAll(); });

    auto& controls = screen.casino->AddComponent<QuickOpenControls>();
    controls.logic = target;
    controls.catalogue = &catalogue;
    controls.parts = parts;
    // The listeners below hold this component's address, so it has to exist before they are added.
    QuickOpenControls* state = &controls;
    // The index is captured by value, giving each button its own slot; it is the same index that
    // picked the button's step from SeriesOffer::Steps.
    for (size_t i = 0; i < parts.severalButtons.size(); ++i)
        parts.severalButtons[i]->onClick.AddListener([state, i] { state->OpenSeveral(i); });
    parts.summary.closeButton->onClick.AddListener([state] { state->CloseSummary(); });
    parts.summary.panel->AddComponent<Closable>(parts.summary.closeButton);

    auto& keys = screen.casino->AddComponent<CaseScreenKeys>();
    keys.openControl = screen.openButton;
    // Through the control itself, so the key does all a tap does (the analytics event too).
    platform::Button* open = screen.openButton;
    keys.open = [open] { open->onClick.Invoke(); };
    keys.isSpinning = [target] { return target->IsSpinning(); };
    keys.skip = [target] { target->Skip(); };
}

}  // namespace scene
