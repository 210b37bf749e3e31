// Reading part of the history file by byte offsets, as the achievements' tally carries on from the
// part it covers: each range holds exactly the records written in it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "history/HistoryFile.h"
#include "history/HistoryRange.h"
#include "support/TempDir.h"

namespace {

using namespace history;

HistoryRecord Sale(double price) {
    HistoryRecord record;
    record.time = "2026-12-24T15:00:00Z";
    record.kind = KindMarketSell;
    record.source = "market";
    record.won = {price, 0};
    return record;
}

TEST(HistoryRangeTest, ARangeBetweenLineEndsHoldsTheRecordsWrittenThere) {
    testsupport::TempDir dir;
    HistoryFile file(dir / HistoryFile::FileName);
    std::vector<uint64_t> ends{0};
    for (double price : {1.0, 2.0, 3.0}) {
        ASSERT_TRUE(file.Append(Sale(price)));
        ends.push_back(HistoryFileSize(file.Path()).value());
    }
    const struct {
        uint64_t from, to;
        std::vector<double> prices;
    } cases[] = {
        {ends[0], ends[3], {1, 2, 3}}, {ends[1], ends[3], {2, 3}},     {ends[1], ends[2], {2}},
        {ends[3], ends[3], {}},        {ends[2], ends[3] + 1000, {3}},  // past the end reads what there is
        {ends[3], ends[1], {}},
    };
    for (const auto& range : cases) {
        SCOPED_TRACE(std::to_string(range.from) + ".." + std::to_string(range.to));
        const HistoryRead read = ReadHistoryRange(file.Path(), range.from, range.to);
        EXPECT_FALSE(read.unreadable);
        EXPECT_EQ(read.skipped, 0);
        std::vector<double> prices;
        for (const HistoryRecord& record : read.records) prices.push_back(record.won[Gold]);
        EXPECT_EQ(prices, range.prices);
    }
}

TEST(HistoryRangeTest, AMissingFileIsEmptyAndAFifoIsRefusedUnopened) {
    testsupport::TempDir dir;
    EXPECT_EQ(HistoryFileSize(dir / "none.jsonl"), 0u);
    EXPECT_TRUE(ReadHistoryRange(dir / "none.jsonl", 0, 100).records.empty());
    const std::filesystem::path fifo = dir / "fifo.jsonl";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(HistoryFileSize(fifo).has_value());
    EXPECT_TRUE(ReadHistoryRange(fifo, 0, 100).unreadable);
}

}  // namespace
