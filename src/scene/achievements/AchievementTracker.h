#pragma once
// Keeps the achievements' tally in step with the drop history without reading it again: the tally
// is saved beside the history (achievements.json) with the byte offset of the history it covers,
// and at start only the records past that offset are read, on a worker when there are many. Every
// record the history writes after that is folded in as it is written; an achievement it reaches is
// announced through `onReached`.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "history/AchievementTally.h"
#include "history/Achievements.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

struct CatalogueData;

namespace platform {
class Files;
}

namespace history {
class DropHistory;
}

namespace scene {

class AchievementTracker : public platform::ComponentOf<AchievementTracker> {
public:
    static constexpr const char* FileName = "achievements.json";
    // A tail of the history up to this size is read at once; a longer one on a worker.
    static constexpr uint64_t ReadAtOnceBytes = 64 * 1024;

    const platform::Files* files = nullptr;
    const CatalogueData* catalogue = nullptr;
    std::function<void(const std::string& id)> onReached;
    // Raised when the progress changes (a record folded in, the start's reading done).
    platform::Event<> OnChanged;

    // Loads the saved tally, reads what the history holds past it and follows `history` from now.
    void Follow(history::DropHistory& history);
    // False while the start's reading runs on its worker.
    bool Ready() const { return !catchingUp; }
    const std::vector<history::AchievementProgress>& Progress() const { return progress; }

    void OnFrame() override;
    void OnPause(bool paused) override;

private:
    struct CatchUp {
        history::AchievementTally tally;
        bool restarted = false;  // the history was shorter than the saved offset: counted afresh
    };

    std::filesystem::path HistoryPath() const;
    void Load();
    void Save();
    void Land(CatchUp caughtUp);
    void Fold(const history::HistoryRecord& record);

    history::DropHistory* source = nullptr;
    history::AchievementTally tally;
    uint64_t covered = 0;
    // Shared so the component stays copyable; a copy never starts a reading of its own.
    std::shared_ptr<std::future<CatchUp>> catchingUp;
    std::vector<history::HistoryRecord> waiting;  // written while the worker reads
    std::vector<history::AchievementProgress> progress;
    platform::Subscription recorded;
};

}  // namespace scene
