// The tally kept beside the history: used only while the history still holds what it tallied,
// rebuilt from the history whenever it is missing, damaged or does not match, and always giving
// the figures a full read of the history gives.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "history/HistoryFile.h"
#include "history/HistoryLine.h"
#include "history/HistoryStats.h"
#include "history/TallyCache.h"
#include "platform/services/Files.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using namespace history;

HistoryRecord Opening(int n) {
    HistoryRecord record;
    record.time = "2026-12-24T15:00:00Z";
    record.kind = KindCase;
    record.source = "Case " + std::to_string(n % 3);
    const int rarity = n % 7 == 0 ? Arcane : n % 4;
    record.items = {{"0/" + std::to_string(n), "item " + std::to_string(n), rarity, 1.5 * n}};
    record.won = {1.5 * n, 0};
    record.spent = {100, 0};
    record.odds = {50, 20, 15, 10, 4, 1};
    return record;
}

HistoryRecord Sale(int n) {
    HistoryRecord record;
    record.time = "2026-12-24T15:00:00Z";
    record.kind = KindMarketSell;
    record.source = "market";
    record.won = {0.25 * n, 1};
    return record;
}

struct TallyCacheTest : ::testing::Test {
    testsupport::TempDir folder;
    fs::path historyPath = folder / HistoryFile::FileName;
    fs::path cachePath = folder / TallyCacheName;
    std::vector<HistoryRecord> written;

    void Append(int from, int to) {
        HistoryFile file(historyPath);
        for (int n = from; n < to; ++n) {
            written.push_back(n % 5 == 0 ? Sale(n) : Opening(n));
            ASSERT_TRUE(file.Append(written.back()));
        }
    }
    HistoryTally Expected() const {
        HistoryTally tally;
        for (const HistoryRecord& record : written) tally.Observe(record);
        return tally;
    }
    std::string Bytes(const fs::path& path) const { return platform::Files::ReadFile(path).value_or(""); }
    void Overwrite(const fs::path& path, const std::string& bytes) const {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
};

TEST_F(TallyCacheTest, AMissingCacheIsBuiltAndThenOnlyTheNewLinesAreRead) {
    Append(0, 40);
    const TallyRead first = ReadTally(historyPath, cachePath);
    EXPECT_TRUE(first.rebuilt);
    EXPECT_EQ(first.tally, Expected());
    EXPECT_EQ(first.readBytes, fs::file_size(historyPath));
    ASSERT_TRUE(fs::exists(cachePath));

    const uint64_t before = fs::file_size(historyPath);
    Append(40, 45);
    const TallyRead second = ReadTally(historyPath, cachePath);
    EXPECT_FALSE(second.rebuilt);
    EXPECT_EQ(second.tally, Expected());
    EXPECT_EQ(second.readBytes, fs::file_size(historyPath) - before) << "only the lines after the cache";

    const TallyRead third = ReadTally(historyPath, cachePath);
    EXPECT_FALSE(third.rebuilt);
    EXPECT_EQ(third.readBytes, 0u);
    EXPECT_EQ(third.tally, Expected());
}

TEST_F(TallyCacheTest, TheTallyGivesTheFiguresOfAFullRead) {
    Append(0, 60);
    const TallyRead read = ReadTally(historyPath, cachePath);
    const HistoryStats fromTally = StatsOf(read.tally);
    const HistoryStats fromRecords = ComputeStats(ReadHistoryFile(historyPath).records);
    EXPECT_EQ(fromTally.openings, fromRecords.openings);
    EXPECT_EQ(fromTally.cases, fromRecords.cases);
    EXPECT_EQ(fromTally.bestDrop, fromRecords.bestDrop);
    EXPECT_EQ(fromTally.sinceLastArcane, fromRecords.sinceLastArcane);
    EXPECT_EQ(fromTally.won, fromRecords.won);
    for (size_t r = 0; r < fromTally.luck.size(); ++r) {
        EXPECT_EQ(fromTally.luck[r].drops, fromRecords.luck[r].drops);
        EXPECT_DOUBLE_EQ(fromTally.luck[r].expectedPercent, fromRecords.luck[r].expectedPercent);
    }
}

// Every way the cache can stop telling the truth about the history beside it.
struct Mismatch {
    const char* what;
    std::function<void(TallyCacheTest&)> make;
};

void PrintTo(const Mismatch& mismatch, std::ostream* out) { *out << mismatch.what; }

class TallyCacheMismatch : public TallyCacheTest, public ::testing::WithParamInterface<Mismatch> {};

TEST_P(TallyCacheMismatch, IsNeverTrustedAndIsRebuiltFromTheHistory) {
    Append(0, 30);
    ASSERT_TRUE(ReadTally(historyPath, cachePath).rebuilt);
    GetParam().make(*this);

    const TallyRead read = ReadTally(historyPath, cachePath);
    EXPECT_TRUE(read.rebuilt);
    HistoryTally full;
    for (const HistoryRecord& record : ReadHistoryFile(historyPath).records) full.Observe(record);
    EXPECT_EQ(read.tally, full);
    // The cache written in its place is used from then on.
    const TallyRead again = ReadTally(historyPath, cachePath);
    EXPECT_FALSE(again.rebuilt);
    EXPECT_EQ(again.tally, full);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TallyCacheMismatch,
    ::testing::Values(
        Mismatch{"a figure changed",
                 [](TallyCacheTest& fixture) {
                     std::string bytes = fixture.Bytes(fixture.cachePath);
                     const size_t at = bytes.find("\"openings\":");
                     ASSERT_NE(at, std::string::npos);
                     bytes[at + 11] = bytes[at + 11] == '9' ? '8' : '9';
                     fixture.Overwrite(fixture.cachePath, bytes);
                 }},
        Mismatch{"the cache cut short",
                 [](TallyCacheTest& fixture) {
                     const std::string bytes = fixture.Bytes(fixture.cachePath);
                     fixture.Overwrite(fixture.cachePath, bytes.substr(0, bytes.size() / 2));
                 }},
        Mismatch{"garbage",
                 [](TallyCacheTest& fixture) { fixture.Overwrite(fixture.cachePath, "\x01\xff not a tally\n"); }},
        Mismatch{"an empty cache", [](TallyCacheTest& fixture) { fixture.Overwrite(fixture.cachePath, ""); }},
        Mismatch{"the history cut short",
                 [](TallyCacheTest& fixture) {
                     const std::string bytes = fixture.Bytes(fixture.historyPath);
                     fixture.Overwrite(fixture.historyPath, bytes.substr(0, bytes.rfind('\n', bytes.size() / 2) + 1));
                 }},
        Mismatch{"the history replaced by another as long",
                 [](TallyCacheTest& fixture) {
                     std::string bytes = fixture.Bytes(fixture.historyPath);
                     const size_t at = bytes.rfind("item ");
                     ASSERT_NE(at, std::string::npos);
                     bytes[at] = 'I';  // one line near the end changed, the length kept
                     fixture.Overwrite(fixture.historyPath, bytes);
                 }},
        Mismatch{"the history's first line changed",
                 [](TallyCacheTest& fixture) {
                     std::string bytes = fixture.Bytes(fixture.historyPath);
                     bytes[bytes.find("Case")] = 'B';
                     fixture.Overwrite(fixture.historyPath, bytes);
                 }},
        Mismatch{"the history removed and started again", [](TallyCacheTest& fixture) {
                     fs::remove(fixture.historyPath);
                     fixture.written.clear();
                     fixture.Append(100, 103);
                 }}));

TEST_F(TallyCacheTest, ATornLastLineIsCountedWhenWholeButNotCoveredByTheCache) {
    Append(0, 10);
    // A line without its newline, as a kill between the write and its end would leave it.
    written.push_back(Opening(10));
    {
        std::ofstream out(historyPath, std::ios::binary | std::ios::app);
        out << FormatLine(written.back());
    }
    const TallyRead read = ReadTally(historyPath, cachePath);
    EXPECT_EQ(read.tally, Expected());
    const std::optional<TallyCache> cache = ParseTallyCache(Bytes(cachePath));
    ASSERT_TRUE(cache);
    EXPECT_EQ(cache->tally.records, 10u) << "the unfinished line is read again next time";
    EXPECT_EQ(cache->covered, fs::file_size(historyPath) - FormatLine(written.back()).size());
}

TEST_F(TallyCacheTest, DamagedLinesAreCountedOnceAcrossReads) {
    Append(0, 5);
    {
        std::ofstream out(historyPath, std::ios::binary | std::ios::app);
        out << "{not a record\n";
    }
    Append(5, 8);
    EXPECT_EQ(ReadTally(historyPath, cachePath).skipped, 1);
    Append(8, 9);
    const TallyRead read = ReadTally(historyPath, cachePath);
    EXPECT_FALSE(read.rebuilt);
    EXPECT_EQ(read.skipped, 1);
    EXPECT_EQ(read.tally, Expected());
}

TEST_F(TallyCacheTest, AMissingHistoryIsEmptyAndAFolderInItsPlaceIsUnreadable) {
    const TallyRead missing = ReadTally(historyPath, cachePath);
    EXPECT_EQ(missing.tally, HistoryTally{});
    EXPECT_FALSE(missing.unreadable);
    fs::create_directory(historyPath);
    EXPECT_TRUE(ReadTally(historyPath, cachePath).unreadable);
}

TEST(TallyCacheFormat, ACacheReadsBackAsWritten) {
    TallyCache cache;
    cache.covered = 12345;
    cache.headPrint = 0x0123456789abcdef;
    cache.edgePrint = 0xfedcba9876543210;
    cache.skipped = 2;
    for (int n = 0; n < 20; ++n) cache.tally.Observe(n % 5 == 0 ? Sale(n) : Opening(n));
    cache.tally.cases[0].name = "\"Quoted\" Кейс";
    const std::optional<TallyCache> back = ParseTallyCache(FormatTallyCache(cache));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, cache);
}

}  // namespace
