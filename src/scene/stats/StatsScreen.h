#pragma once
// The statistics screen's layout: a full-screen panel with four summary tiles (openings, best
// drop, openings since the last Arcane, value won against spent), a bar chart of openings per
// case and a chart of each rarity's observed share beside its disclosed chance. Builds the parts
// only; StatsView fills them.
#include <array>
#include <vector>

#include "history/HistoryRecord.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace scene {

struct StatsBarRow {
    platform::GameObject* row = nullptr;
    platform::Text* name = nullptr;
    platform::Image* bar = nullptr;
    platform::Text* value = nullptr;
};

struct StatsLuckRow {
    platform::Text* name = nullptr;
    platform::Image* seen = nullptr;
    platform::Image* odds = nullptr;  // a mark at the disclosed chance
    platform::Text* percents = nullptr;
};

struct StatsScreenParts {
    platform::GameObject* screen = nullptr;
    platform::Button* close = nullptr;
    platform::Text* openings = nullptr;
    platform::Text* bestDrop = nullptr;
    platform::Text* bestDropDetail = nullptr;
    platform::Text* sinceArcane = nullptr;
    platform::Text* sinceArcaneDetail = nullptr;
    StatsBarRow won;    // Gold
    StatsBarRow spent;  // Gold
    platform::Text* coinLine = nullptr;
    std::vector<StatsBarRow> cases;
    platform::Text* casesEmpty = nullptr;
    platform::Text* casesMore = nullptr;
    // Rarest first, as the case screen lists its odds: row 0 is Arcane.
    std::array<StatsLuckRow, history::DropRarityCount> luck;
    platform::Text* luckEmpty = nullptr;
    platform::Text* footnote = nullptr;
};

// The widest a bar in each chart may grow, in canvas units.
inline constexpr float CaseBarWidth = 430;
inline constexpr float MoneyBarWidth = 440;
inline constexpr float LuckBarWidth = 470;
inline constexpr size_t CaseRows = 8;

// Hidden, a child of the canvas.
StatsScreenParts BuildStatsScreen(platform::GameObject& canvas);

}  // namespace scene
