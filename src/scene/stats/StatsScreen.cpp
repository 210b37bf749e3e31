#include "scene/stats/StatsScreen.h"

#include <string>

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

using platform::TextAlignment;

constexpr float StatTileWidth = 500, StatTileHeight = 210, StatTileGap = 20;
// The cards start 20 below the summary, which begins at 150 and is 210 high: 150 + 210 + 20 = 380.
constexpr float CardTop = 380, CardHeight = 640;
constexpr float CaseRowStep = 62, LuckRowStep = 84;
// Shared by the legend's swatch and the marks in the rows, so the two look alike.
constexpr float OddsMarkWidth = 6;

platform::GameObject& AddTile(platform::GameObject& summary, const char* name, int index, const char* caption) {
    platform::GameObject& tile =
        AddPanel(summary, name, TopLeft(index * (StatTileWidth + StatTileGap), 0, StatTileWidth, StatTileHeight))
            .Object();
    AddLabel(tile, "Caption", TopLeft(30, 18, StatTileWidth - 60, 44), Key{caption}, 30, TextAlignment::MiddleLeft,
             Theme::TextDim);
    return tile;
}

platform::Text& AddValue(platform::GameObject& tile, float size = 84) {
    return AddLabel(tile, "Value", TopLeft(30, 66, StatTileWidth - 60, 96), "", size, TextAlignment::MiddleLeft,
                    Theme::Accent);
}

platform::Text& AddDetail(platform::GameObject& tile) {
    platform::Text& detail = AddLabel(tile, "Detail", TopLeft(30, 160, StatTileWidth - 60, 40), "", 26,
                                      TextAlignment::MiddleLeft, Theme::TextDim);
    detail.richText = false;
    return detail;
}

// A caption, a bar that the view stretches and its figure; `x`, `y` place the row in its parent.
StatsBarRow AddBarRow(platform::GameObject& parent, std::string name, float x, float y, float captionWidth,
                      float barWidth, float height, platform::Color barColor) {
    StatsBarRow row;
    // The extra 200 holds the figure: a gap of 12 after the longest bar, then 188 for the text.
    row.row = &AddObject(parent, std::move(name), TopLeft(x, y, captionWidth + barWidth + 200, height));
    row.name = &AddLabel(*row.row, "Name", TopLeft(0, 0, captionWidth - 16, height), "", 30, TextAlignment::MiddleLeft);
    row.name->richText = false;
    // Starts with no width, to be stretched up to barWidth. A fifth of the height stays free above
    // and below: in a row 56 high the bar is 33.6 high and starts at 11.2.
    row.bar = &AddPanel(*row.row, "Bar", TopLeft(captionWidth, height * 0.2f, 0, height * 0.6f), barColor, 8);
    row.bar->raycastTarget = false;
    // Placed after the full bar length and not after the bar's current end, so the figures of all
    // rows line up.
    row.value = &AddLabel(*row.row, "Value", TopLeft(captionWidth + barWidth + 12, 0, 188, height), "", 30,
                          TextAlignment::MiddleLeft);
    return row;
}

// The caption and the amount on one line, the bar under them across the tile.
StatsBarRow AddMoneyRow(platform::GameObject& tile, std::string name, float y, platform::Color barColor) {
    StatsBarRow row;
    row.row = &AddObject(tile, std::move(name), TopLeft(30, y, MoneyBarWidth, 48));
    row.name = &AddLabel(*row.row, "Name", TopLeft(0, 0, 200, 34), "", 28, TextAlignment::MiddleLeft);
    row.value =
        &AddLabel(*row.row, "Value", TopLeft(160, 0, MoneyBarWidth - 160, 34), "", 28, TextAlignment::MiddleRight);
    AddPanel(*row.row, "Track", TopLeft(0, 36, MoneyBarWidth, 10), Theme::Backdrop, 5).raycastTarget = false;
    row.bar = &AddPanel(*row.row, "Bar", TopLeft(0, 36, 0, 10), barColor, 5);
    row.bar->raycastTarget = false;
    return row;
}

void BuildSummary(platform::GameObject& screen, StatsScreenParts& parts) {
    platform::GameObject& summary =
        AddObject(screen, "Summary", TopLeft(50, 150, 4 * StatTileWidth + 3 * StatTileGap, StatTileHeight));
    parts.openings = &AddValue(AddTile(summary, "Openings", 0, "StatsOpenings"));
    platform::GameObject& best = AddTile(summary, "BestDrop", 1, "StatsBestDrop");
    parts.bestDrop = &AddValue(best, 40);
    parts.bestDrop->richText = false;
    parts.bestDropDetail = &AddDetail(best);
    platform::GameObject& arcane = AddTile(summary, "SinceArcane", 2, "StatsSinceArcane");
    parts.sinceArcane = &AddValue(arcane);
    parts.sinceArcaneDetail = &AddDetail(arcane);
    platform::GameObject& money = AddTile(summary, "Money", 3, "StatsWonSpent");
    parts.won = AddMoneyRow(money, "Won", 62, Theme::Accent);
    parts.spent = AddMoneyRow(money, "Spent", 112, Theme::TextDim);
    parts.coinLine = &AddDetail(money);
}

void BuildCasesCard(platform::GameObject& screen, StatsScreenParts& parts) {
    platform::GameObject& card = AddPanel(screen, "PerCase", TopLeft(50, CardTop, 1010, CardHeight)).Object();
    AddLabel(card, "Caption", TopLeft(30, 20, 950, 50), Key{"StatsPerCase"}, 34, TextAlignment::MiddleLeft);
    // A fixed set of rows is made once, in order from top to bottom, so filling the card later
    // needs no new objects. Each row is 56 high in a step of 62, which leaves 6 between rows.
    for (size_t i = 0; i < CaseRows; ++i)
        parts.cases.push_back(AddBarRow(card, "Row" + std::to_string(i), 30, 90 + i * CaseRowStep, 330, CaseBarWidth,
                                        CaseRowStep - 6, Theme::Accent));
    // Sits where one more row would start, directly below the last one.
    parts.casesMore = &AddLabel(card, "More", TopLeft(30, 90 + CaseRows * CaseRowStep, 950, 40), "", 28,
                                TextAlignment::MiddleLeft, Theme::TextDim);
    // Lies across the same area as the rows, so whatever fills the card has to show one or the
    // other.
    parts.casesEmpty = &AddLabel(card, "Empty", At(0, -20, 850, 200), Key{"StatsNoOpenings"}, 34,
                                 TextAlignment::MiddleCenter, Theme::TextDim);
}

void BuildLuckCard(platform::GameObject& screen, StatsScreenParts& parts) {
    platform::GameObject& card = AddPanel(screen, "Luck", TopLeft(1080, CardTop, 1030, CardHeight)).Object();
    AddLabel(card, "Caption", TopLeft(30, 20, 560, 50), Key{"StatsLuck"}, 34, TextAlignment::MiddleLeft);
    // The legend: the bright bar is what the player got, the thin grey one what the odds promised.
    AddPanel(card, "SeenSwatch", TopLeft(600, 32, 40, 26), Theme::Accent, 6).raycastTarget = false;
    AddLabel(card, "SeenLegend", TopLeft(650, 20, 150, 50), Key{"StatsSeen"}, 28, TextAlignment::MiddleLeft,
             Theme::TextDim);
    AddPanel(card, "OddsSwatch", TopLeft(817, 26, OddsMarkWidth, 38), Theme::TextMain, 3).raycastTarget = false;
    AddLabel(card, "OddsLegend", TopLeft(850, 20, 160, 50), Key{"StatsOdds"}, 28, TextAlignment::MiddleLeft,
             Theme::TextDim);
    for (size_t i = 0; i < parts.luck.size(); ++i) {
        platform::GameObject& row =
            AddObject(card, "Row" + std::to_string(i), TopLeft(30, 95 + i * LuckRowStep, 970, 76));
        StatsLuckRow& luck = parts.luck[i];
        luck.name = &AddLabel(row, "Name", TopLeft(0, 0, 220, 76), "", 30, TextAlignment::MiddleLeft);
        AddPanel(row, "Track", TopLeft(230, 20, LuckBarWidth, 36), Theme::Backdrop, 8).raycastTarget = false;
        luck.seen = &AddPanel(row, "Seen", TopLeft(230, 20, 0, 36), Theme::Accent, 8);
        luck.seen->raycastTarget = false;
        // The disclosed chance is a mark across the bar: a bar that ends past it dropped more often.
        luck.odds = &AddPanel(row, "Odds", TopLeft(230, 10, OddsMarkWidth, 56), Theme::TextMain, 3);
        luck.odds->raycastTarget = false;
        luck.percents = &AddLabel(row, "Percents", TopLeft(230 + LuckBarWidth + 10, 0, 260, 76), "", 28,
                                  TextAlignment::MiddleRight);
    }
    parts.luckEmpty = &AddLabel(card, "Empty", TopLeft(30, 95 + parts.luck.size() * LuckRowStep, 970, 40), "", 26,
                                TextAlignment::MiddleLeft, Theme::TextDim);
}

}  // namespace

StatsScreenParts BuildStatsScreen(platform::GameObject& canvas) {
    StatsScreenParts parts;
    platform::GameObject& screen = AddPanel(canvas, "Stats", Fill(), Theme::Backdrop, 0).Object();
    parts.screen = &screen;
    AddLabel(screen, "Title", TopLeft(60, 45, 1400, 90), Key{"StatsTitle"}, 56, TextAlignment::MiddleLeft);
    parts.close = &AddCornerCloseButton(screen);
    BuildSummary(screen, parts);
    BuildCasesCard(screen, parts);
    BuildLuckCard(screen, parts);
    // Follows the cards' size: 380 + 640 + 8 puts it at 1028.
    parts.footnote = &AddLabel(screen, "Footnote", TopLeft(60, CardTop + CardHeight + 8, 2040, 44), "", 26,
                               TextAlignment::MiddleLeft, Theme::TextDim);
    // Hidden last, once everything is in place; the returned pointers stay usable while the screen
    // is inactive.
    screen.SetActive(false);
    return parts;
}

}  // namespace scene
