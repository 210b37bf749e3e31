#include "scene/achievements/AchievementTracker.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "catalogue/CatalogueData.h"
#include "history/DropHistory.h"
#include "history/HistoryFile.h"
#include "history/HistoryRange.h"
#include "history/HistoryWriter.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"

namespace scene {

std::filesystem::path AchievementTracker::HistoryPath() const {
    return files ? files->DataPath(history::HistoryFile::FileName) : std::filesystem::path();
}

void AchievementTracker::Load() {
    tally = {};
    covered = 0;
    if (!files) return;
    const std::optional<std::string> text = platform::Files::ReadFile(files->DataPath(FileName));
    if (!text) return;
    const nlohmann::json saved = nlohmann::json::parse(*text, nullptr, false);
    if (!saved.is_object()) {
        platform::Log::Warning("The achievements' tally is unreadable; it is counted again from the history");
        return;
    }
    const auto offset = saved.find("covered");
    if (offset == saved.end() || !offset->is_number_unsigned()) return;
    covered = offset->get<uint64_t>();
    if (const auto counts = saved.find("tally"); counts != saved.end()) tally = history::TallyFromJson(*counts);
}

void AchievementTracker::Follow(history::DropHistory& history) {
    source = &history;
    Load();
    const std::filesystem::path path = HistoryPath();
    const uint64_t size = history::HistoryFileSize(path).value_or(0);
    // A history shorter than the part the tally covers is another history: count it afresh.
    const bool restarted = size < covered;
    const uint64_t from = restarted ? 0 : covered;
    CatchUp start{restarted ? history::AchievementTally{} : tally, restarted};
    covered = size;
    const CatalogueData* records = catalogue;
    auto readTail = [path, from, size, start, records]() {
        CatchUp caughtUp = start;
        if (!records) return caughtUp;
        for (const history::HistoryRecord& record : history::ReadHistoryRange(path, from, size).records)
            history::Observe(caughtUp.tally, record, *records);
        return caughtUp;
    };
    // The list is whole from the start; a long reading only fills it in later.
    if (catalogue) progress = history::EvaluateAchievements(start.tally, *catalogue);
    if (size - from <= ReadAtOnceBytes)
        Land(readTail());
    else
        catchingUp = std::make_shared<std::future<CatchUp>>(std::async(std::launch::async, std::move(readTail)));
    recorded = history.OnRecorded.Subscribe([this](const history::HistoryRecord& record) {
        if (Ready())
            Fold(record);
        else
            waiting.push_back(record);
    });
}

void AchievementTracker::Land(CatchUp caughtUp) {
    tally = std::move(caughtUp.tally);
    if (catalogue)
        for (const history::HistoryRecord& record : waiting) history::Observe(tally, record, *catalogue);
    waiting.clear();
    if (catalogue) progress = history::EvaluateAchievements(tally, *catalogue);
    OnChanged.Raise();
}

void AchievementTracker::Fold(const history::HistoryRecord& record) {
    if (!catalogue) return;
    history::Observe(tally, record, *catalogue);
    std::vector<history::AchievementProgress> now = history::EvaluateAchievements(tally, *catalogue);
    const std::vector<std::string> reached = history::NewlyReached(progress, now);
    progress = std::move(now);
    if (onReached)
        for (const std::string& id : reached) onReached(id);
    OnChanged.Raise();
}

void AchievementTracker::OnFrame() {
    if (!catchingUp || catchingUp->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    CatchUp caughtUp = catchingUp->get();
    catchingUp.reset();
    Land(std::move(caughtUp));
}

void AchievementTracker::Save() {
    // Until the start's reading is in, the saved tally and its offset are still the truth.
    if (!files || !source || !Ready()) return;
    // The pending tally goes into the file, and so into the part covered, before the offset is taken.
    source->Flush();
    // The lines go out on the history's writer thread: the length counted is the one on the disk
    // once every line recorded so far is there.
    if (history::HistoryWriter* writer = source->Writer()) writer->WaitIdle();
    const std::optional<uint64_t> size = history::HistoryFileSize(HistoryPath());
    if (!size) return;
    covered = *size;
    const nlohmann::json saved = {{"covered", covered}, {"tally", history::TallyToJson(tally)}};
    platform::Files::WriteFileAtomically(files->DataPath(FileName), saved.dump());
}

void AchievementTracker::OnPause(bool paused) {
    if (paused) Save();
}

}  // namespace scene
