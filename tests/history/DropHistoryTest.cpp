// The scene's history component: records are stamped with the UTC time and appended; small
// repeated payouts are tallied into one record that is written before the next other record, before
// a read and at the application pause.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "history/DropHistory.h"
#include "platform/services/Services.h"
#include "support/TempDir.h"
#include "support/WatchedDisk.h"

namespace {

using namespace history;

// Test fixture with its own empty data folder, headless offline services and a history log wired
// to them, so that no test sees another's records.
class DropHistoryTest : public ::testing::Test {
protected:
    DropHistoryTest() : services(Settings(folder.Path())) {
        platform::Services::Install(&services);
        // The clock stands still at 15:00 UTC, so the stamp of a record can be compared as an
        // exact string.
        services.clock.SetFixed(std::chrono::sys_days{std::chrono::year{2026} / 12 / 24} + std::chrono::hours{15});
        // The log only borrows the file service. It is declared after the services and so
        // destroyed before them, which keeps this pointer valid for its whole life.
        log.files = &services.files;
    }

    // Static because the constructor calls it in its initialiser list, before the services member
    // exists.
    static platform::ServicesSettings Settings(const std::filesystem::path& dataDir) {
        platform::ServicesSettings settings;
        settings.dataDir = dataDir;
        settings.headless = true;
        settings.offline = true;
        settings.seed = 1;
        return settings;
    }

    // Each tap has the same kind and source, which is what lets Tally add them up into one record.
    static HistoryRecord Tap(double gold, double coin) {
        HistoryRecord record;
        record.kind = KindReward;
        record.source = "clicker";
        record.won = {gold, coin};
        return record;
    }

    // Members are built in this order: the folder must exist before the services are given its
    // path.
    testsupport::TempDir folder;
    platform::Services services;
    DropHistory log;
};

TEST_F(DropHistoryTest, ARecordIsStampedAppendedAndAnnounced) {
    int announced = 0;
    const platform::Subscription heard = log.OnRecorded.Subscribe([&](const HistoryRecord&) { ++announced; });
    HistoryRecord spin;
    spin.kind = KindCasino;
    spin.source = "casino";
    spin.spent = {100, 0};
    log.Record(spin);
    const HistoryRead read = log.Read();
    ASSERT_EQ(read.records.size(), 1u);
    EXPECT_EQ(read.records[0].time, "2026-12-24T15:00:00Z");
    EXPECT_EQ(read.records[0].spent[Gold], 100);
    // Reading the record back must not announce it a second time.
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(std::filesystem::exists(folder / HistoryFile::FileName));
}

TEST_F(DropHistoryTest, TapsAreTalliedIntoOneRecordWrittenBeforeTheNextOther) {
    log.Tally(Tap(0.25, 1));
    log.Tally(Tap(0.25, 1));
    log.Tally(Tap(1.25, 5));
    EXPECT_FALSE(std::filesystem::exists(folder / HistoryFile::FileName)) << "a tally waits";
    HistoryRecord opening;
    opening.kind = KindCase;
    opening.source = "\"Fable\" Case";
    // Writes the waiting tally first: 0.25 + 0.25 + 1.25 = 1.75 Gold and 1 + 1 + 5 = 7 Coin become
    // record 0, the case record 1.
    log.Record(opening);
    log.Tally(Tap(0.5, 2));
    // The pause closes the tally of 0.5 Gold and 2 Coin. Without it the next tap would join that
    // one, leaving three records instead of four.
    log.OnPause(true);
    log.Tally(Tap(0.25, 1));
    const HistoryRead read = log.Read();  // a read writes the pending tally first
    ASSERT_EQ(read.records.size(), 4u);
    EXPECT_EQ(read.records[0].source, "clicker");
    EXPECT_DOUBLE_EQ(read.records[0].won[Gold], 1.75);
    EXPECT_DOUBLE_EQ(read.records[0].won[Coin], 7);
    EXPECT_EQ(read.records[1].kind, KindCase);
    EXPECT_DOUBLE_EQ(read.records[2].won[Coin], 2);
    EXPECT_DOUBLE_EQ(read.records[3].won[Gold], 0.25);
}

TEST_F(DropHistoryTest, ATallyOfAnotherSourceWritesThePendingOneFirst) {
    log.Tally(Tap(1, 1));
    HistoryRecord other = Tap(3, 3);
    other.source = "another";
    log.Tally(other);
    // Writes the second tally, so the Read below has nothing pending and must not add a third
    // record.
    log.Flush();
    const HistoryRead read = log.Read();
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].source, "clicker");
    EXPECT_EQ(read.records[1].source, "another");
}

// The writer's thread syncs every line while the game goes on; the lines still land in the order
// they were recorded, whole, and the main thread never waits for the disk.
TEST_F(DropHistoryTest, LinesGoOutOffTheMainThreadInTheOrderRecorded) {
    testsupport::WatchedDisk disk(std::chrono::milliseconds(1));
    for (int n = 0; n < 200; ++n) {
        HistoryRecord sale;
        sale.kind = KindMarketSell;
        sale.source = "sale " + std::to_string(n);
        log.Record(sale);
    }
    EXPECT_EQ(disk.SyncsOn(std::this_thread::get_id()), 0);
    const HistoryRead read = log.Read();
    ASSERT_EQ(read.records.size(), 200u);
    for (int n = 0; n < 200; ++n) EXPECT_EQ(read.records[size_t(n)].source, "sale " + std::to_string(n));
    EXPECT_EQ(read.skipped, 0);
    EXPECT_EQ(disk.AllSyncs(), 200) << "one sync a line";
    EXPECT_EQ(log.WriteStatus().written, 200u);
}

// The notice that the history cannot be written reads this: told once per spell of failures, on
// the main thread, with the reason.
TEST_F(DropHistoryTest, AFailedAppendIsAnnouncedOncePerSpellOfFailures) {
    std::vector<std::string> told;
    const platform::Subscription heard =
        log.OnAppendFailed.Subscribe([&](const AppendStatus& status) { told.push_back(status.failure); });
    const std::filesystem::path path = folder / HistoryFile::FileName;
    std::filesystem::create_directory(path);  // no file can be appended there
    const auto record = [&] {
        log.Record(Tap(1, 0));
        log.Writer()->WaitIdle();
        log.OnFrame();
    };
    record();
    record();
    ASSERT_EQ(told.size(), 1u);
    EXPECT_FALSE(told[0].empty());
    EXPECT_EQ(log.WriteStatus().failed, 2u);
    std::filesystem::remove(path);
    record();
    EXPECT_FALSE(log.WriteStatus().lastFailed);
    std::filesystem::remove(path);
    std::filesystem::create_directory(path);
    record();
    EXPECT_EQ(told.size(), 2u) << "a new spell after a line that was written";
}

}  // namespace

namespace {

// A folder, a FIFO or a read-only file where the history goes: the player is told once, on the
// frame after the writer met it, with the reason; the records are still announced to an open
// statistics page.
TEST_F(DropHistoryTest, AnUnwritableHistoryIsReportedOnceWithItsReason) {
    const std::filesystem::path file = folder / HistoryFile::FileName;
    std::filesystem::create_directory(file);
    std::vector<std::string> reasons;
    int announced = 0;
    const platform::Subscription told =
        log.OnWriteFailed.Subscribe([&](const std::string& why) { reasons.push_back(why); });
    const platform::Subscription heard = log.OnRecorded.Subscribe([&](const HistoryRecord&) { ++announced; });
    for (int tap = 1; tap <= 2; ++tap) {
        log.Record(Tap(tap, 0));
        log.Writer()->WaitIdle();
        log.OnFrame();
    }
    ASSERT_EQ(reasons.size(), 1u);
    EXPECT_FALSE(reasons[0].empty());
    EXPECT_EQ(announced, 2);
}

}  // namespace
