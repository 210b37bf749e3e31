#include "scene/stats/StatsView.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "catalogue/BalanceFormat.h"
#include "history/DropHistory.h"
#include "history/HistoryWriter.h"
#include "localization/LocalizationManager.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace scene {
namespace {

constexpr const char* RarityKeys[history::DropRarityCount] = {"Rarity_Common", "Rarity_Uncommon",  "Rarity_Rare",
                                                              "Rarity_Epic",   "Rarity_Legendary", "Rarity_Arcane"};

// Where the luck bars start in their row.
constexpr float MarkStart = 230;

// The key doubles as its own fallback: without a manager, or without an entry for it, the raw key
// appears on screen instead of a blank.
std::string Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->LocalizedValueOr(key, key) : key;
}

// Replaces the first {0} and the first {1}, wherever a translation puts them; a mark the text
// lacks is skipped. "{0} of {1}" with 5 and 7 gives "5 of 7".
std::string Filled(std::string text, const std::string& first, const std::string& second = "") {
    for (const auto& [mark, value] : {std::pair<std::string, std::string>{"{0}", first}, {"{1}", second}})
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), value);
    return text;
}

std::string Percent(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f%%", decimals, value);
    return text;
}

void SetText(platform::Text* label, const std::string& text) {
    if (label) label->text = text;
}

// A bar `share` (0..1) of `full` wide; an empty one is hidden rather than drawn as a sliver.
void SetBar(platform::Image* bar, double share, float full) {
    if (!bar) return;
    // Shares are clamped so a bar can't outgrow its chart. Half of 440 gives 220 and is shown; a
    // share of 0.001 gives 0.44, under one unit, and is hidden.
    const float width = static_cast<float>(std::clamp(share, 0.0, 1.0)) * full;
    bar->Object().rect.sizeDelta.x = width;
    bar->Object().SetActive(width >= 1);
}

// A mark at `share` (0..1) along a bar `full` wide, kept inside the bar's ends.
void SetMark(platform::Image* mark, double share, float full, bool shown) {
    if (!mark) return;
    platform::RectLayout& rect = mark->Object().rect;
    const float along = static_cast<float>(std::clamp(share, 0.0, 1.0)) * full;
    // Half the mark's own width is taken off to centre it on the share, then the ends are
    // enforced. A mark 4 wide on a 470 bar at share 1 would start at 468, is held to 466, and
    // lands at 696 after MarkStart. The mark must not be wider than the bar, or the clamp's bounds
    // would cross.
    rect.anchoredPosition.x = MarkStart + std::clamp(along - rect.sizeDelta.x / 2, 0.0f, full - rect.sizeDelta.x);
    mark->Object().SetActive(shown);
}

// With nothing to compare, the largest value is 0; returning 0 avoids the division and lets SetBar
// hide the bar.
double ShareOf(double value, double most) { return most > 0 ? value / most : 0; }

}  // namespace

void StatsView::Follow(history::DropHistory& history) {
    source = &history;
    recorded = history.OnRecorded.Subscribe([this](const history::HistoryRecord& record) { Observe(record); });
    if (LocalizationManager::instance)
        language = LocalizationManager::instance->OnLanguageChanged.Subscribe([this] { Refresh(); });
}

void StatsView::Open() {
    if (!parts.screen) return;
    parts.screen->SetActive(true);
    if (!tally && !reading) StartReading();
    Refresh();
}

void StatsView::StartReading() {
    // Pending clicker taps become a line first, so the read counts them.
    if (source) source->Flush();
    history::HistoryWriter* writer = source ? source->Writer() : nullptr;
    if (!writer) return TakeRead({});
    reading = std::make_shared<PendingRead>();
    const std::filesystem::path historyPath = writer->Path();
    const std::filesystem::path cachePath = historyPath.parent_path() / history::TallyCacheName;
    // On the writer's thread, after every line recorded so far and before any recorded later.
    writer->AfterWrites([pending = reading, historyPath, cachePath] {
        history::TallyRead read = history::ReadTally(historyPath, cachePath);
        std::lock_guard lock(pending->mutex);
        pending->read = std::move(read);
    });
    if (waitForRead) {
        writer->WaitIdle();
        OnFrame();
    }
}

void StatsView::OnFrame() {
    if (!reading) return;
    std::optional<history::TallyRead> read;
    {
        std::lock_guard lock(reading->mutex);
        read = std::move(reading->read);
    }
    if (!read) return;
    reading.reset();
    TakeRead(std::move(*read));
}

void StatsView::TakeRead(history::TallyRead read) {
    tally = std::move(read);
    for (const history::HistoryRecord& record : arrivedWhileReading) tally->tally.Observe(record);
    arrivedWhileReading.clear();
    Refresh();
}

void StatsView::Observe(const history::HistoryRecord& record) {
    if (reading) {
        arrivedWhileReading.push_back(record);
        return;
    }
    // Before the first opening nothing is counted here: the read will find the record in the file.
    if (!tally) return;
    tally->tally.Observe(record);
    Refresh();
}

void StatsView::Refresh() {
    if (!parts.screen || !parts.screen->IsActiveSelf()) return;
    if (tally)
        Show();
    else
        ShowReading();
}

void StatsView::Show() {
    const history::HistoryStats stats = history::StatsOf(tally->tally);
    ShowSummary(stats);
    ShowCases(stats);
    ShowLuck(stats);
    ShowFootnote(stats);
}

// The figures of an empty history would be wrong for a moment; dashes and a note are not.
void StatsView::ShowReading() {
    for (platform::Text* label : {parts.openings, parts.bestDrop, parts.sinceArcane}) SetText(label, "...");
    for (platform::Text* label : {parts.bestDropDetail, parts.sinceArcaneDetail, parts.coinLine, parts.casesMore,
                                  parts.luckEmpty, parts.won.value, parts.spent.value})
        SetText(label, "");
    SetBar(parts.won.bar, 0, MoneyBarWidth);
    SetBar(parts.spent.bar, 0, MoneyBarWidth);
    for (const StatsBarRow& row : parts.cases)
        if (row.row) row.row->SetActive(false);
    if (parts.casesEmpty) parts.casesEmpty->Object().SetActive(false);
    for (const StatsLuckRow& row : parts.luck) {
        SetBar(row.seen, 0, LuckBarWidth);
        SetMark(row.odds, 0, LuckBarWidth, false);
        SetText(row.percents, "-");
    }
    SetText(parts.footnote, Localized("StatsLoading"));
}

void StatsView::ShowSummary(const history::HistoryStats& stats) {
    SetText(parts.openings, std::to_string(stats.openings));
    if (stats.bestDrop) {
        SetText(parts.bestDrop, stats.bestDrop->name);
        // The rarity comes from a stored record, so it is checked before it indexes the colour
        // array.
        if (parts.bestDrop && stats.bestDrop->rarity >= 0 && stats.bestDrop->rarity < history::DropRarityCount)
            parts.bestDrop->color = rarityColors[static_cast<size_t>(stats.bestDrop->rarity)];
        SetText(parts.bestDropDetail,
                Filled(Localized("StatsBestDropDetail"), FormatGold(stats.bestDrop->price), stats.bestDropCase));
    } else {
        SetText(parts.bestDrop, "-");
        SetText(parts.bestDropDetail, Localized("StatsNoDropYet"));
    }
    SetText(parts.sinceArcane, std::to_string(stats.sinceLastArcane));
    SetText(parts.sinceArcaneDetail, Localized(stats.arcaneSeen ? "StatsSinceArcaneDetail" : "StatsNoArcaneYet"));

    const double won = stats.won[history::Gold], spent = stats.spent[history::Gold];
    // Both money bars share one scale, so the larger fills its track: 300 won against 400 spent
    // gives widths of 330 and 440.
    const double most = std::max(won, spent);
    SetText(parts.won.name, Localized("StatsWon"));
    SetBar(parts.won.bar, ShareOf(won, most), MoneyBarWidth);
    SetText(parts.won.value, FormatGold(won) + " G");
    SetText(parts.spent.name, Localized("StatsSpent"));
    SetBar(parts.spent.bar, ShareOf(spent, most), MoneyBarWidth);
    SetText(parts.spent.value, FormatGold(spent) + " G");
    SetText(parts.coinLine, Filled(Localized("StatsCoinLine"), FormatCoin(stats.won[history::Coin]),
                                   FormatCoin(stats.spent[history::Coin])));
}

void StatsView::ShowCases(const history::HistoryStats& stats) {
    // Takes the first case as the longest bar, which relies on the tallies being ordered by
    // openings, highest first. With 40 and 10 openings the bars are 430 and 107.5 wide.
    const int most = stats.cases.empty() ? 0 : stats.cases.front().openings;
    for (size_t i = 0; i < parts.cases.size(); ++i) {
        const StatsBarRow& row = parts.cases[i];
        const bool used = i < stats.cases.size();
        if (row.row) row.row->SetActive(used);
        // Must come before the tally is read, since the index is past the end of stats.cases here.
        if (!used) continue;
        const history::CaseTally& tally = stats.cases[i];
        SetText(row.name, tally.name);
        SetBar(row.bar, ShareOf(tally.openings, most), CaseBarWidth);
        SetText(row.value, std::to_string(tally.openings));
    }
    // Compared before subtracting because the sizes are unsigned and a negative result would wrap
    // to a huge count. Eleven cases on eight rows leave 3.
    const size_t hidden = stats.cases.size() > parts.cases.size() ? stats.cases.size() - parts.cases.size() : 0;
    SetText(parts.casesMore, hidden ? Filled(Localized("StatsMoreCases"), std::to_string(hidden)) : "");
    if (parts.casesEmpty) parts.casesEmpty->Object().SetActive(stats.cases.empty());
}

void StatsView::ShowLuck(const history::HistoryStats& stats) {
    for (size_t i = 0; i < parts.luck.size(); ++i) {
        // Rarest first.
        const size_t rarity = parts.luck.size() - 1 - i;
        const history::RarityLuck& luck = stats.luck[rarity];
        const StatsLuckRow& row = parts.luck[i];
        SetText(row.name, Localized(RarityKeys[rarity]));
        if (row.name) row.name->color = rarityColors[rarity];
        if (row.seen) row.seen->color = rarityColors[rarity];
        // Each row is scaled on its own: how the two bars compare is the point, and a common scale
        // would leave Arcane's fraction of a percent invisible beside Common's eighty.
        const double most = std::max(luck.observedPercent, luck.expectedPercent);
        SetBar(row.seen, ShareOf(luck.observedPercent, most), LuckBarWidth);
        // The mark uses the same scale as the bar: 0.5 observed against 0.25 expected fills the
        // bar to 470 and centres the mark at 235.
        SetMark(row.odds, ShareOf(luck.expectedPercent, most), LuckBarWidth, stats.openingsWithOdds > 0);
        SetText(row.percents, stats.openingsWithOdds == 0
                                  ? "-"
                                  : Percent(luck.observedPercent, 1) + " / " + Percent(luck.expectedPercent, 2));
    }
    SetText(parts.luckEmpty, stats.openingsWithOdds == 0 ? Localized("StatsNoOdds") : "");
}

void StatsView::ShowFootnote(const history::HistoryStats& stats) {
    const history::TallyRead& read = *tally;
    // Without openings the luck card says what to do; the footnote only explains figures shown.
    std::string note =
        stats.openingsWithOdds > 0 ? Filled(Localized("StatsFootnote"), std::to_string(stats.openingsWithOdds)) : "";
    const auto append = [&note](const std::string& text) { note += (note.empty() ? "" : "  ") + text; };
    if (read.skipped > 0) append(Filled(Localized("StatsSkipped"), std::to_string(read.skipped)));
    if (read.unreadable) append(Localized("StatsUnreadable"));
    SetText(parts.footnote, note);
}

}  // namespace scene
