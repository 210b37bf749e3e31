#pragma once
// Fills the statistics screen from the history: reads history.jsonl, computes the figures and sets
// every text and bar. Refreshes when the screen opens, when something new is recorded while it is
// open, and when the language changes.
#include <array>

#include "history/HistoryReader.h"
#include "history/HistoryStats.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/widgets/Color.h"
#include "scene/stats/StatsScreen.h"

namespace history {
class DropHistory;
}

namespace scene {

class StatsView : public platform::ComponentOf<StatsView> {
public:
    StatsScreenParts parts;
    // The catalogue's rarity colours, Common to Arcane.
    std::array<platform::Color, history::DropRarityCount> rarityColors{};

    // Follows the history and the language for as long as this view lives.
    void Follow(history::DropHistory& history);
    void Open();
    void Show(const history::HistoryRead& read);

private:
    void ShowSummary(const history::HistoryStats& stats);
    void ShowCases(const history::HistoryStats& stats);
    void ShowLuck(const history::HistoryStats& stats);
    void ShowFootnote(const history::HistoryStats& stats, const history::HistoryRead& read);
    void Refresh();

    history::DropHistory* source = nullptr;
    platform::Subscription recorded;
    platform::Subscription language;
};

}  // namespace scene
