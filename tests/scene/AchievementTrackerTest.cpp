// The achievements' tracker against a real history file: a long history is counted on a worker
// (the test polls for it) while new records wait their turn, the tally is saved with the length it
// covers, a later start reads nothing it covered, and a shorter history is counted afresh.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "catalogue/CatalogueData.h"
#include "history/DropHistory.h"
#include "history/HistoryRange.h"
#include "platform/services/Files.h"
#include "platform/services/Services.h"
#include "scene/achievements/AchievementTracker.h"
#include "support/TempDir.h"

namespace {

using namespace history;

HistoryRecord Opening() {
    HistoryRecord record;
    record.time = "2026-12-24T15:00:00Z";
    record.kind = KindCase;
    record.source = "\"Fable\" Case";
    record.items = {{"0/0", "AKR \"Willow Facet\"", 4, 12.5, false}};
    record.spent = {280, 0};
    record.odds = {50, 25, 12, 8, 4, 1};
    return record;
}

double Openings(const scene::AchievementTracker& tracker) {
    for (const AchievementProgress& entry : tracker.Progress())
        if (entry.id == "openings_1000") return entry.progress;
    return -1;
}

class AchievementTrackerTest : public ::testing::Test {
protected:
    AchievementTrackerTest() : services(Settings(folder.Path())) {
        platform::Services::Install(&services);
        log.files = &services.files;
        catalogue.mainDB_.resize(1);
        catalogue.mainDB_[0].collection.resize(1);
    }

    static platform::ServicesSettings Settings(const std::filesystem::path& dataDir) {
        platform::ServicesSettings settings;
        settings.dataDir = dataDir;
        settings.headless = true;
        settings.offline = true;
        settings.seed = 1;
        return settings;
    }

    void WriteHistory(int openings) {
        HistoryFile file(folder / HistoryFile::FileName);
        for (int i = 0; i < openings; ++i) ASSERT_TRUE(file.Append(Opening()));
    }

    void Start(scene::AchievementTracker& tracker) {
        tracker.files = &services.files;
        tracker.catalogue = &catalogue;
        tracker.Follow(log);
    }

    // The worker's reading lands on a frame; frames run until it has, for at most ten seconds.
    static void FramesUntilReady(scene::AchievementTracker& tracker) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!tracker.Ready() && std::chrono::steady_clock::now() < deadline) {
            tracker.OnFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(tracker.Ready());
    }

    testsupport::TempDir folder;
    platform::Services services;
    CatalogueData catalogue;
    DropHistory log;
};

TEST_F(AchievementTrackerTest, ALongHistoryIsCountedOnAWorkerAndRecordsWrittenMeanwhileAreKept) {
    WriteHistory(900);
    ASSERT_GT(HistoryFileSize(folder / HistoryFile::FileName).value(), scene::AchievementTracker::ReadAtOnceBytes);
    scene::AchievementTracker tracker;
    std::vector<std::string> reached;
    tracker.onReached = [&reached](const std::string& id) { reached.push_back(id); };
    Start(tracker);
    EXPECT_FALSE(tracker.Ready()) << "a long history is not read on the main thread";
    EXPECT_EQ(tracker.Progress().size(), EvaluateAchievements({}, catalogue).size()) << "the list is whole at once";
    log.Record(Opening());
    FramesUntilReady(tracker);
    EXPECT_DOUBLE_EQ(Openings(tracker), 901);
    EXPECT_TRUE(reached.empty()) << "what the history had reached before is not announced again";

    log.Record(Opening());
    EXPECT_DOUBLE_EQ(Openings(tracker), 902);
    tracker.OnPause(true);
    const nlohmann::json saved =
        nlohmann::json::parse(platform::Files::ReadFile(folder / scene::AchievementTracker::FileName).value());
    EXPECT_EQ(saved["covered"], HistoryFileSize(folder / HistoryFile::FileName).value());
    EXPECT_EQ(saved["tally"]["openings"], 902);

    scene::AchievementTracker later;
    Start(later);
    EXPECT_TRUE(later.Ready()) << "nothing past the saved length is left to read";
    EXPECT_DOUBLE_EQ(Openings(later), 902);
}

TEST_F(AchievementTrackerTest, AHistoryShorterThanTheSavedLengthIsCountedAfresh) {
    WriteHistory(3);
    {
        scene::AchievementTracker tracker;
        Start(tracker);
        ASSERT_TRUE(tracker.Ready());
        tracker.OnPause(true);
    }
    std::filesystem::remove(folder / HistoryFile::FileName);
    WriteHistory(1);
    scene::AchievementTracker tracker;
    Start(tracker);
    FramesUntilReady(tracker);
    EXPECT_DOUBLE_EQ(Openings(tracker), 1);
}

TEST_F(AchievementTrackerTest, AnUnreadableSavedTallyIsCountedAgainFromTheHistory) {
    WriteHistory(2);
    ASSERT_TRUE(platform::Files::WriteFileAtomically(folder / scene::AchievementTracker::FileName, "{not json"));
    scene::AchievementTracker tracker;
    Start(tracker);
    FramesUntilReady(tracker);
    EXPECT_DOUBLE_EQ(Openings(tracker), 2);
}

}  // namespace
