// Several copies of one case opened in a row: each a full spin with its own grant, the screen kept
// open and shielded between them, and one summary of the drops at the end.
#include <algorithm>

#include "ads/yads_interCase.h"
#include "cases/CaseLogic.h"
#include "cases/SeriesOffer.h"
#include "catalogue/PlayerData.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"

namespace {

// Long enough to see where the strip stopped before it starts again.
constexpr double PauseBetweenSpins = 0.8;

bool IsCopyOf(const ItemData& entry, const std::string& caseName) {
    return entry.type == mainDBTypes::ItemType::Case && entry.info.name == caseName;
}

}  // namespace

int CaseLogic::OwnedCopies() const {
    if (!ownedMode || !PlayerData::instance) return 0;
    const auto& entries = PlayerData::instance->saveData.itemData;
    return static_cast<int>(
        std::ranges::count_if(entries, [this](const ItemData& e) { return IsCopyOf(e, case_.name); }));
}

std::optional<int> CaseLogic::CopyToOpen() const {
    if (const std::optional<int> opened = OpenedCaseIndex()) return opened;
    if (!ownedMode || !PlayerData::instance) return std::nullopt;
    const auto& entries = PlayerData::instance->saveData.itemData;
    const auto copy = std::ranges::find_if(entries, [this](const ItemData& e) { return IsCopyOf(e, case_.name); });
    if (copy == entries.end()) return std::nullopt;
    return static_cast<int>(copy - entries.begin());
}

void CaseLogic::OpenSeveral(int count) {
    if (IsSpinning() || !ownedMode) return;
    count = std::min({count, OwnedCopies(), SeriesOffer::MaxInRow});
    if (count < 1) return;
    series = Series{};
    series.active = true;
    series.left = count;
    series.summary = OpeningSummary(case_.name, mainDBTypes::PayingCurrency(case_.caseType), case_.price);
    skipNext = false;
    StartSeriesSpin();
}

void CaseLogic::StartSeriesSpin() {
    --series.left;
    Spin();
    if (!spinning) FinishSeries();  // no copy left to open: the row ends with what it has
}

platform::Routine CaseLogic::NextInSeries() {
    const platform::Scene* scene = GetScene();
    const double wake = (scene ? scene->Time() : 0) + PauseBetweenSpins;
    co_await platform::WaitUntil{[this, wake] {
        const platform::Scene* now = GetScene();
        return skipNext || series.skipAll || !now || now->Time() >= wake;
    }};
    StartSeriesSpin();
}

void CaseLogic::FinishSeries() {
    series.active = false;
    series.left = 0;
    skipNext = false;
    ReleaseControls();
    OnSeriesFinished.Raise(series.summary);
}

void CaseLogic::ShowDueInterstitial() {
    if (series.active || !series.interstitialDue) return;
    series.interstitialDue = false;
    if (yads_interCase::instance) yads_interCase::instance->ShowInterstitial();
}
