// The statistics screen on the real scene: its first opening has the history read on the writer's
// thread while it shows that it is reading, counts what is recorded meanwhile exactly once, and
// from then on counts each new record without reading the history again.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "history/DropHistory.h"
#include "history/HistoryFile.h"
#include "history/TallyCache.h"
#include "platform/widgets/Text.h"
#include "scene/stats/StatsView.h"
#include "support/RealGameScene.h"
#include "support/WatchedDisk.h"

namespace {

namespace fs = std::filesystem;

history::HistoryRecord Opening(int n) {
    history::HistoryRecord record;
    record.kind = history::KindCase;
    record.source = "Case " + std::to_string(n % 2);
    record.items = {{"0/1", "item", n % 5, 10.0 + n}};
    record.won = {10.0 + n, 0};
    record.spent = {50, 0};
    return record;
}

struct StatsScreenTest : ::testing::Test {
    testsupport::RealGameScene game;
    history::DropHistory& log = *game.scene.Find("Managers")->GetComponent<history::DropHistory>();
    scene::StatsView& view = *game.scene.Find("Canvas/Stats")->GetComponent<scene::StatsView>();

    std::string Openings() const {
        return game.scene.Find("Canvas/Stats/Summary/Openings/Value")->GetComponent<platform::Text>()->text;
    }
    // Frames until the writer's thread has handed the tally over.
    void FramesUntilRead() {
        for (int frame = 0; view.Reading(); ++frame) {
            ASSERT_LT(frame, 100000) << "the read never came";
            log.Writer()->WaitIdle();
            game.Frames();
        }
    }
};

TEST_F(StatsScreenTest, RecordsMadeWhileTheHistoryIsReadAreCountedOnce) {
    view.waitForRead = false;
    {
        // A slow disk keeps the writer busy with these lines while the screen opens.
        testsupport::WatchedDisk disk(std::chrono::milliseconds(5));
        for (int n = 0; n < 6; ++n) log.Record(Opening(n));
        view.Open();
        EXPECT_TRUE(view.Reading());
        EXPECT_EQ(Openings(), "...") << "no figures before the read";
        for (int n = 6; n < 9; ++n) log.Record(Opening(n));
        FramesUntilRead();
    }
    EXPECT_EQ(Openings(), "9");
    ASSERT_NE(view.Tally(), nullptr);
    EXPECT_EQ(view.Tally()->tally.records, 9u);
    EXPECT_TRUE(fs::exists(game.dir / history::TallyCacheName));

    // Open: every new record is counted as it comes, without another read.
    log.Record(Opening(9));
    EXPECT_FALSE(view.Reading());
    EXPECT_EQ(Openings(), "10");
}

}  // namespace
