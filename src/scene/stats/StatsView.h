#pragma once
// Fills the statistics screen from the history's tally. The first opening has the history's writer
// read the tally (the cache and the lines after it, or the whole history when the cache cannot be
// used) on its thread while the screen says it is reading; from then on every new record is
// counted into the tally as it is recorded, and the screen only sets its texts and bars again:
// when it opens, when something is recorded while it is open, and when the language changes.
#include <array>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "history/HistoryStats.h"
#include "history/TallyCache.h"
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
    // Headless: the first opening waits for the read, so a script sees the same screen every run.
    bool waitForRead = false;

    // Follows the history and the language for as long as this view lives.
    void Follow(history::DropHistory& history);
    void Open();
    // The tally shown, with every record since it was read; none until the history is read.
    const history::TallyRead* Tally() const { return tally ? &*tally : nullptr; }
    bool Reading() const { return reading != nullptr; }

    void OnFrame() override;

private:
    // Where the writer's thread leaves the tally it read.
    struct PendingRead {
        std::mutex mutex;
        std::optional<history::TallyRead> read;
    };

    void StartReading();
    void TakeRead(history::TallyRead read);
    void Observe(const history::HistoryRecord& record);
    void Refresh();
    void Show();
    void ShowReading();
    void ShowSummary(const history::HistoryStats& stats);
    void ShowCases(const history::HistoryStats& stats);
    void ShowLuck(const history::HistoryStats& stats);
    void ShowFootnote(const history::HistoryStats& stats);

    std::optional<history::TallyRead> tally;
    std::shared_ptr<PendingRead> reading;
    // Recorded after the read was asked for: the read does not see them.
    std::vector<history::HistoryRecord> arrivedWhileReading;
    history::DropHistory* source = nullptr;
    platform::Subscription recorded;
    platform::Subscription language;
};

}  // namespace scene
