#include "platform/services/Analytics.h"

#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <functional>
#include <sstream>

namespace {

using namespace std::chrono;
using platform::Analytics;
using platform::Clock;

// A missing file reads as no lines, whereas a line that is not valid JSON throws and fails the
// test.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::istringstream text(platform::Files::ReadFile(file).value_or(""));
    for (std::string line; std::getline(text, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

TEST(AnalyticsTest, EachEventIsAppendedAsOneJsonLineWithUtcTime) {
    testsupport::TempDir temp;
    const auto file = temp / "analytics.jsonl";
    // The file exists beforehand with one line, which has to survive: events are appended, not
    // written over it.
    ASSERT_TRUE(platform::Files::WriteFileAtomically(file, "{\"event\":\"earlier\",\"time\":\"x\"}\n"));
    Clock clock;
    clock.SetFixed(sys_days{year{2024} / 5 / 1} + hours{7} + minutes{4} + seconds{9});
    Analytics analytics(file, clock);
    analytics.ReportEvent("open_shop");
    // 61 seconds after 07:04:09 is 07:05:10, so both the minute and the second must change.
    clock.Advance(seconds(61));
    analytics.ReportEvent("open_shop");
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["event"], "earlier");
    EXPECT_EQ(lines[1], nlohmann::json({{"event", "open_shop"}, {"time", "2024-05-01T07:04:09Z"}}));
    EXPECT_EQ(lines[2], nlohmann::json({{"event", "open_shop"}, {"time", "2024-05-01T07:05:10Z"}}));
}

TEST(AnalyticsTest, NamesAreEscapedSoEveryEventStaysOneLine) {
    testsupport::TempDir temp;
    const auto file = temp / "analytics.jsonl";
    Clock clock;
    Analytics analytics(file, clock);
    const std::string names[] = {"", "quote\" and \\ slash", "two\nlines", "tab\there", "Пополнение", "ctl\x01"};
    for (const std::string& name : names) analytics.ReportEvent(name);
    // The byte 0xFF cannot occur in UTF-8. It is replaced by U+FFFD, the bytes EF BF BD, so the
    // event is still written.
    analytics.ReportEvent("broken\xff utf8");
    const auto lines = Lines(file);
    ASSERT_EQ(lines.size(), std::size(names) + 1);
    for (size_t i = 0; i < std::size(names); ++i) EXPECT_EQ(lines[i]["event"], names[i]);
    EXPECT_EQ(lines.back()["event"], "broken\xEF\xBF\xBD utf8");
}

// A FIFO in the file's place once held the game until something read from it.
TEST(AnalyticsTest, AFileThatCannotTakeTheLineIsLoggedWithoutWaitingOnIt) {
    struct Case {
        const char* what;
        std::function<std::filesystem::path(const std::filesystem::path&)> make;
    };
    const Case cases[] = {
        {"a missing folder",
         [](const std::filesystem::path& dir) { return dir / "missing-folder" / "analytics.jsonl"; }},
        {"a FIFO",
         [](const std::filesystem::path& dir) {
             const auto fifo = dir / "analytics.jsonl";
             EXPECT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
             return fifo;
         }},
        {"a folder",
         [](const std::filesystem::path& dir) {
             std::filesystem::create_directory(dir / "analytics.jsonl");
             return dir / "analytics.jsonl";
         }},
    };
    for (const Case& test : cases) {
        testsupport::TempDir temp;
        platform::Log::ClearRecent();
        Clock clock;
        Analytics analytics(test.make(temp.Path()), clock);
        EXPECT_NO_THROW(analytics.ReportEvent("x")) << test.what;
        EXPECT_TRUE(platform::Log::Contains("analytics")) << test.what;
    }
}

}  // namespace

TEST(AnalyticsTest, TurnedOffItWritesNothingUntilTurnedOnAgain) {
    testsupport::TempDir temp;
    const auto file = temp / "analytics.jsonl";
    Clock clock;
    Analytics analytics(file, clock);
    analytics.SetEnabled(false);
    analytics.ReportEvent("tab_shop");
    EXPECT_FALSE(std::filesystem::exists(file));
    analytics.SetEnabled(true);
    analytics.ReportEvent("tab_shop");
    // One line, not two: the event reported while turned off is dropped rather than held back.
    EXPECT_EQ(Lines(file).size(), 1u);
}
