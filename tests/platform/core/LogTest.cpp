#include "platform/core/Log.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/TempDir.h"

using platform::Log;

TEST(LogTest, LinesFromSeveralThreadsAllArriveWhole) {
    Log::ClearRecent();
    constexpr int PerThread = 200;
    {
        std::vector<std::jthread> writers;
        for (int t = 0; t < 4; ++t)
            writers.emplace_back([t] {
                for (int i = 0; i < PerThread; ++i)
                    Log::Info("writer " + std::to_string(t) + " line " + std::to_string(i));
            });
    }
    const std::vector<platform::LogLine> lines = Log::Recent();
    ASSERT_EQ(lines.size(), std::min<size_t>(4 * PerThread, Log::RecentCapacity));
    for (const platform::LogLine& line : lines) EXPECT_EQ(line.text.rfind("writer ", 0), 0u) << line.text;
}

TEST(LogTest, AFileThatCannotBeOpenedIsReportedAndLoggingGoesOn) {
    Log::ClearRecent();
    Log::OpenFile("/proc/brasklin-no-such-folder/game.log");
    EXPECT_TRUE(Log::Contains("Cannot open log file /proc/brasklin-no-such-folder/game.log"));
    Log::Info("still logging");
    EXPECT_TRUE(Log::Contains("still logging"));
    Log::OpenFile("");
}

// Opening a FIFO to write waits for a reader: the game would not start.
TEST(LogTest, AFifoOrAFolderWhereTheFileGoesIsRefusedWithoutWaiting) {
    const testsupport::TempDir temp;
    const std::filesystem::path& folder = temp.Path();
    std::filesystem::create_directories(folder / "a-folder.log");
    ASSERT_EQ(::mkfifo((folder / "fifo.log").c_str(), 0600), 0);
    for (const char* name : {"fifo.log", "a-folder.log"}) {
        Log::ClearRecent();
        Log::OpenFile((folder / name).string());
        EXPECT_TRUE(Log::Contains("it is not a regular file")) << name;
        Log::Info("still logging");
        EXPECT_TRUE(Log::Contains("still logging")) << name;
    }
    Log::OpenFile("");
}

// A preference can hold megabytes; the lines that name it stay short in the ring and in the file,
// cut where a character starts.
TEST(LogTest, ALineWithAHugeValueIsCutToAFewHundredBytes) {
    testsupport::TempDir folder;
    const std::filesystem::path file = folder / "log.txt";
    Log::OpenFile(file.string());
    Log::ClearRecent();
    const std::string huge(10 << 20, 'x');
    Log::Warning("No usable table for the stored language \"" + huge + "\"");
    std::string cyrillic;
    for (int i = 0; i < 1000; ++i) cyrillic += "\xD0\xAF";  // Я
    Log::Info(cyrillic);
    const std::vector<platform::LogLine> lines = Log::Recent();
    Log::OpenFile("");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_LE(lines[0].text.size(), Log::MaxLineBytes + 40);
    EXPECT_NE(lines[0].text.find(std::to_string(huge.size() + 42) + " bytes in all"), std::string::npos)
        << lines[0].text.substr(Log::MaxLineBytes);
    const std::string cut = lines[1].text.substr(0, lines[1].text.find("..."));
    EXPECT_EQ(cut.size() % 2, 0u);
    EXPECT_EQ(cut, cyrillic.substr(0, cut.size()));
    EXPECT_LT(std::filesystem::file_size(file), 4096u);
}

// The game names its log when it starts; the console, the ring and a file opened before keep
// every line written after.
TEST(LogTest, NamingTheLogKeepsWhereItsLinesGo) {
    const testsupport::TempDir temp;
    const std::filesystem::path file = temp.Path() / "game.log";
    Log::ClearRecent();
    Log::OpenFile(file.string());
    Log::SetName("some-game");
    Log::Info("after the name");
    Log::OpenFile("");
    EXPECT_TRUE(Log::Contains("after the name"));
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("after the name"), std::string::npos) << text;
}
