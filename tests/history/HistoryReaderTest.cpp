// Reading the history back: whole lines come back exactly as written, and every kind of damage
// (a torn line, garbage, binary, a huge line, a FIFO, a folder) is skipped and counted, never
// thrown or crashed on, and never costs the lines around it.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

#include "history/HistoryFile.h"
#include "history/HistoryLine.h"
#include "history/HistoryReader.h"
#include "support/TempDir.h"

namespace {

using namespace history;

HistoryRecord ReaderOpening(const std::string& caseName, int rarity, double price) {
    HistoryRecord record;
    record.time = "2026-12-24T15:56:33Z";
    record.kind = KindCase;
    record.source = caseName;
    record.items = {{"3/7", "AKR \"Swirl\"", rarity, price, rarity >= 2}};
    record.won = {price, 0};
    record.spent = {250, 0};
    record.odds = {79.92, 15.98, 3.2, 0.64, 0.26, 0};
    return record;
}

TEST(HistoryLineTest, ARecordRoundTripsThroughItsLine) {
    HistoryRecord reward;
    reward.time = "2026-01-01T00:00:00Z";
    reward.kind = KindReward;
    reward.source = "promo";
    reward.won = {2500, 2500};
    const std::vector<HistoryRecord> records{ReaderOpening("Fable Case", 5, 1234.56), reward};
    for (const HistoryRecord& record : records) {
        const std::string line = FormatLine(record);
        EXPECT_EQ(line.find('\n'), std::string::npos);
        const auto back = ParseLine(line);
        ASSERT_TRUE(back) << line;
        EXPECT_EQ(*back, record) << line;
    }
}

TEST(HistoryLineTest, ANameWithNewlinesAndQuotesStaysOnOneLine) {
    HistoryRecord record = ReaderOpening("Case\nwith \"quotes\"\r\n", 1, 3);
    record.items[0].name = std::string("bad \xff utf8\n");
    const std::string line = FormatLine(record);
    EXPECT_EQ(line.find('\n'), std::string::npos);
    const auto back = ParseLine(line);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->source, record.source);
}

// One text and what reading it must give: the number of records kept and of lines skipped. Blank
// lines count as neither.
struct LineCase {
    const char* what;
    std::string text;
    size_t records;
    int skipped;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name of a case instead
// of the struct's raw bytes, so it must stay in the same namespace as LineCase.
void PrintTo(const LineCase& c, std::ostream* out) { *out << c.what; }

class HistoryReaderTable : public ::testing::TestWithParam<LineCase> {};

std::string Good(int rarity) { return FormatLine(ReaderOpening("Fable Case", rarity, 10.0 * (rarity + 1))); }

TEST_P(HistoryReaderTable, KeepsWholeRecordsAndCountsTheRest) {
    const LineCase& c = GetParam();
    const HistoryRead read = ReadHistoryText(c.text);
    EXPECT_EQ(read.records.size(), c.records) << c.what;
    EXPECT_EQ(read.skipped, c.skipped) << c.what;
    // Split into pieces of every small size the stream reader must agree with the whole read.
    for (size_t piece : {1u, 2u, 7u, 64u}) {
        HistoryLineReader reader;
        // Pieces cut through records, escapes and "\r\n" pairs, so the reader has to carry an
        // unfinished line from one Feed to the next. substr shortens the last piece by itself, and
        // an empty text feeds nothing at all.
        for (size_t at = 0; at < c.text.size(); at += piece) reader.Feed(std::string_view(c.text).substr(at, piece));
        // Only Finish can judge a last line without a newline, since until then more of it might
        // follow. It is called on an rvalue: the reader is used up by it.
        const HistoryRead pieces = std::move(reader).Finish();
        EXPECT_EQ(pieces.records, read.records) << c.what << " in pieces of " << piece;
        EXPECT_EQ(pieces.skipped, read.skipped) << c.what << " in pieces of " << piece;
    }
}

const std::string good0 = Good(0), good5 = Good(5);
constexpr char BinaryBytes[] = "\0\x01\xff\xfe{\"time\0\"";
// The length is passed explicitly, less the literal's closing NUL. The bytes begin with a NUL, so
// a string built from the bare pointer would be empty.
const std::string Binary(BinaryBytes, sizeof BinaryBytes - 1);

INSTANTIATE_TEST_SUITE_P(
    Lines, HistoryReaderTable,
    ::testing::Values(
        LineCase{"empty file", "", 0, 0}, LineCase{"blank lines only", "\n\n  \r\n", 0, 0},
        LineCase{"two whole lines", good0 + "\n" + good5 + "\n", 2, 0},
        LineCase{"last line without its newline but whole", good0 + "\n" + good5, 2, 0},
        LineCase{"torn last line", good0 + "\n" + good5.substr(0, good5.size() / 2), 1, 1},
        LineCase{"torn line in the middle, then a whole one", good0 + "\n" + good5.substr(0, 40) + "\n" + good5 + "\n",
                 2, 1},
        LineCase{"windows line ends", good0 + "\r\n" + good5 + "\r\n", 2, 0},
        LineCase{"garbage", "hello\n{\n}\n[1,2]\nnull\n" + good0 + "\n", 1, 5},
        LineCase{"binary with NULs", Binary + "\n" + good0 + "\n", 1, 1},
        LineCase{"a record missing its kind",
                 R"({"time":"t","source":"s","items":[]})"
                 "\n",
                 0, 1},
        LineCase{"an empty kind",
                 R"({"time":"t","kind":"","source":"s","items":[]})"
                 "\n",
                 0, 1},
        LineCase{"a rarity out of range",
                 R"({"time":"t","kind":"case","source":"s","items":[{"id":"","name":"n","rarity":9,"price":1}]})"
                 "\n",
                 0, 1},
        LineCase{"a price that is a string",
                 R"({"time":"t","kind":"case","source":"s","items":[{"id":"","name":"n","rarity":1,"price":"1"}]})"
                 "\n",
                 0, 1},
        LineCase{"an unknown currency",
                 R"({"time":"t","kind":"casino","source":"s","items":[],"won":{"Euro":5}})"
                 "\n",
                 0, 1},
        LineCase{"odds above a hundred",
                 R"({"time":"t","kind":"case","source":"s","items":[],"odds":[101,0,0,0,0,0]})"
                 "\n",
                 0, 1},
        LineCase{"unknown members are ignored",
                 R"({"time":"t","kind":"shop","source":"s","items":[],"later":{"x":[1]}})"
                 "\n",
                 1, 0},
        LineCase{"deeply nested", std::string(5000, '[') + std::string(5000, ']') + "\n" + good0, 1, 1},
        LineCase{"a huge line between good ones",
                 good0 + "\n{\"time\":\"" + std::string(3 * MaxLineBytes, 'x') + "\"}\n" + good5 + "\n", 2, 1}));

TEST(HistoryFileTest, AMissingFileIsAnEmptyHistory) {
    testsupport::TempDir folder;
    // The folder is new, so the file does not exist. That is the normal state before the first
    // record and must stay distinct from a file that is there but cannot be read.
    const HistoryRead read = ReadHistoryFile(folder / "history.jsonl");
    EXPECT_TRUE(read.records.empty());
    EXPECT_FALSE(read.unreadable);
}

TEST(HistoryFileTest, AFifoOrAFolderIsReportedUnreadableWithoutBlocking) {
    testsupport::TempDir folder;
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "dir");
    for (const char* name : {"fifo", "dir"}) {
        const HistoryRead read = ReadHistoryFile(folder / name);
        EXPECT_TRUE(read.unreadable) << name;
        EXPECT_TRUE(read.records.empty()) << name;
        // Appending to it is refused the same way, without blocking on the FIFO.
        HistoryFile file(folder / name);
        EXPECT_FALSE(file.Append(ReaderOpening("Fable Case", 1, 1))) << name;
    }
}

TEST(HistoryFileTest, AnAppendAfterATornLineStartsOnALineOfItsOwn) {
    testsupport::TempDir folder;
    HistoryFile file(folder / "history.jsonl");
    ASSERT_TRUE(file.Append(ReaderOpening("First", 1, 1)));
    {
        std::ofstream torn(file.Path(), std::ios::app | std::ios::binary);
        torn << Good(3).substr(0, 30);  // a crash mid-write
    }
    ASSERT_TRUE(file.Append(ReaderOpening("Third", 4, 4)));
    const HistoryRead read = file.Read();
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[0].source, "First");
    EXPECT_EQ(read.records[1].source, "Third");
    EXPECT_EQ(read.skipped, 1);
}

}  // namespace
