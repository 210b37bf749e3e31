// Kills a process at random moments while it appends history records in a loop, as a crash or a
// power cut would, and checks after each kill that every line before the last is a whole record in
// the order written, that at most the newest line is torn, and that the next process's appends
// still read back whole. BRASKLIN_KILLS sets the number of kills (a few dozen by default).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <random>
#include <string>

#include "history/HistoryWriter.h"
#include "support/TempDir.h"

namespace {

using namespace history;

// Record `n` carries its number in several members, so a line mixed from two writes is recognised.
HistoryRecord Record(int n) {
    HistoryRecord record;
    record.time = "2026-12-24T16:00:00Z";
    record.kind = KindCase;
    record.source = "case " + std::to_string(n);
    // Long enough that a write takes a while and a kill can land inside one.
    for (int i = 0; i < 20; ++i)
        record.items.push_back(
            {std::to_string(n) + "/" + std::to_string(i), std::string(200, 'a' + n % 26), n % 6, n * 1.0});
    record.won = {n * 1.0, 0};
    record.odds = {50, 20, 15, 10, 4, 1};
    return record;
}

// Through the game's writer thread, as the game appends; waiting now and then keeps the queue short.
[[noreturn]] void AppendForever(const std::filesystem::path& path, int first) {
    HistoryWriter writer(path);
    for (int n = first;; ++n) {
        writer.Append(Record(n));
        if (n % 8 == 0) writer.WaitIdle();
    }
}

int Kills() {
    const char* asked = std::getenv("BRASKLIN_KILLS");
    const int kills = asked ? std::atoi(asked) : 0;
    return kills > 0 ? kills : 40;
}

TEST(KillDuringHistoryTest, EveryKillLeavesEarlierLinesWholeAndInOrder) {
    testsupport::TempDir folder;
    const std::filesystem::path path = folder / HistoryFile::FileName;
    std::mt19937 random(19);
    size_t kept = 0;  // records read back after the previous kill
    int next = 0;     // the next child's first record
    int torn = 0;
    for (int kill = 0; kill < Kills(); ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) AppendForever(path, next);
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 30000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "kill " << kill;

        const HistoryRead read = HistoryFile(path).Read();
        ASSERT_FALSE(read.unreadable);
        // A torn line is only ever a child's newest; the reader skips it and the next child's
        // append starts on a line of its own, so torn lines accumulate one per kill at most.
        ASSERT_LE(read.skipped, kill + 1) << "kill " << kill;
        torn = read.skipped;
        ASSERT_GE(read.records.size(), kept) << "kill " << kill << ": records were lost";
        // Every record is whole and they are in the order written: each child's run is consecutive.
        for (size_t i = 1; i < read.records.size(); ++i) {
            const int before = std::stoi(read.records[i - 1].source.substr(5));
            const int now = std::stoi(read.records[i].source.substr(5));
            ASSERT_GT(now, before) << "kill " << kill << ", line " << i;
        }
        for (const HistoryRecord& record : read.records)
            ASSERT_EQ(record, Record(std::stoi(record.source.substr(5)))) << "kill " << kill << ": a mixed record";
        kept = read.records.size();
        next = read.records.empty() ? next + 100000 : std::stoi(read.records.back().source.substr(5)) + 100000;
    }
    std::printf("%d kills, %zu whole records, %d torn lines skipped\n", Kills(), kept, torn);
}

}  // namespace
