#include "scene/cases/QuickOpenControls.h"

#include <algorithm>
#include <string>

#include "cases/CaseLogic.h"
#include "cases/SeriesOffer.h"
#include "cases/SummaryLines.h"
#include "catalogue/mainDB.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

constexpr platform::Color Gain = platform::Color::FromBytes(110, 214, 120);
constexpr platform::Color Loss = platform::Color::FromBytes(232, 96, 86);

platform::Text* LabelOf(const platform::Button& button) {
    const platform::GameObject* label = button.Object().Child(0);
    return label ? label->GetComponent<platform::Text>() : nullptr;
}

}  // namespace

void QuickOpenControls::OnFirstFrame() {
    if (!logic) return;
    seriesSubscription =
        logic->OnSeriesFinished.Subscribe([this](const OpeningSummary& summary) { ShowSummary(summary); });
}

void QuickOpenControls::OnFrame() {
    if (!logic) return;
    const bool atRest = !logic->IsSpinning() && logic->OpenButton && logic->OpenButton->Object().IsActiveSelf();
    offered = atRest ? SeriesOffer::Counts(logic->OwnedCopies()) : std::vector<int>{};
    if (parts.several) parts.several->SetActive(!offered.empty());
    for (size_t i = 0; i < parts.severalButtons.size(); ++i) {
        platform::Button* button = parts.severalButtons[i];
        if (!button) continue;
        button->Object().SetActive(i < offered.size());
        if (platform::Text* label = i < offered.size() ? LabelOf(*button) : nullptr)
            label->text = "\u00d7" + std::to_string(offered[i]);
    }
    const bool series = logic->IsSeriesRunning();
    if (parts.skipAll) parts.skipAll->Object().SetActive(series && logic->SeriesLeft() > 0);
    if (parts.progress) {
        parts.progress->Object().SetActive(series);
        if (series)
            parts.progress->text =
                std::to_string(seriesTotal - logic->SeriesLeft()) + " / " + std::to_string(seriesTotal);
    }
}

void QuickOpenControls::OnDisable() {
    if (parts.summary.panel) parts.summary.panel->SetActive(false);
    // However the summary went, an ad the row left due shows now, over whatever comes next.
    if (logic) logic->ShowDueInterstitial();
}

void QuickOpenControls::OpenSeveral(size_t slot) {
    // Rejects a slot beyond the current list, which is empty during a spin.
    if (!logic || slot >= offered.size()) return;
    // Remembered here because the progress text needs the total as well as what CaseLogic says is
    // left.
    seriesTotal = offered[slot];
    logic->OpenSeveral(seriesTotal);
}

void QuickOpenControls::CloseSummary() {
    if (parts.summary.panel) parts.summary.panel->SetActive(false);
    if (!logic) return;
    logic->CloseCasino();
    logic->ShowDueInterstitial();
}

void QuickOpenControls::ShowSummary(const OpeningSummary& summary) {
    const scene::SummaryPanelParts& panel = parts.summary;
    if (!panel.panel) {
        if (logic) logic->ShowDueInterstitial();  // no summary to wait for
        return;
    }
    const SummaryLines lines = SummaryLines::Compose(summary);
    panel.heading->text = lines.heading;
    for (size_t i = 0; i < panel.rows.size(); ++i) {
        const scene::SummaryRowParts& row = panel.rows[i];
        row.row->SetActive(i < lines.rows.size());
        if (i >= lines.rows.size()) continue;
        const SummaryLines::Row& line = lines.rows[i];
        const platform::Color colour =
            catalogue ? catalogue->RarityColorOf(line.rarityGrade) : platform::Color::White();
        row.rarityBar->color = colour;
        row.name->text = line.name;
        row.name->color = colour;
        row.rarity->text = line.rarity;
        row.price->text = line.price;
    }
    panel.value->text = lines.value;
    panel.cost->text = lines.cost;
    panel.balance->text = lines.balance;
    panel.balance->color = lines.gained ? Gain : Loss;
    scene::LayOutSummary(panel, std::min(lines.rows.size(), panel.rows.size()));
    panel.panel->SetActive(true);
}
