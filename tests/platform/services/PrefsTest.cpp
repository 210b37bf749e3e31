#include "platform/services/Prefs.h"

#include "platform/core/Log.h"
#include "platform/services/Files.h"
#include "support/TempDir.h"
#include "support/WatchedDisk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <thread>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using platform::Files;
using platform::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Log::ClearRecent(); }
    // The hook is shared by the whole process and may capture a test's locals, so it must be
    // cleared before the next test writes a file.
    void TearDown() override { Files::SetBeforeRenameHook({}); }

    testsupport::TempDir temp;
    // Built from temp, so it has to be declared after it.
    fs::path file = temp / "prefs.json";
};

TEST_F(PrefsTest, ValuesSurviveAReload) {
    {
        Prefs prefs(file);
        // Opening a store that has no file must not create one; the first Set does.
        EXPECT_FALSE(fs::exists(file));
        prefs.SetInt("countcase", 4);
        // The smallest int, spelled as a subtraction because 2147483648 does not fit in an int
        // literal.
        prefs.SetInt("negative", -2147483647 - 1);
        prefs.SetString("Language", "ru_RU");
        prefs.SetString("quote", "say \"hi\"\n");
    }
    Prefs reloaded(file);
    EXPECT_EQ(reloaded.GetInt("countcase"), 4);
    EXPECT_EQ(reloaded.GetInt("negative"), -2147483647 - 1);
    EXPECT_EQ(reloaded.GetString("Language"), "ru_RU");
    EXPECT_EQ(reloaded.GetString("quote"), "say \"hi\"\n");
    EXPECT_TRUE(reloaded.HasKey("countcase"));
    EXPECT_FALSE(reloaded.HasKey("craft"));
    EXPECT_EQ(reloaded.GetInt("craft", 9), 9);
    EXPECT_EQ(reloaded.GetString("missing", "none"), "none");
}

TEST_F(PrefsTest, EverySetWritesThroughAndUnchangedValuesDoNotRewrite) {
    int writes = 0;
    // Every completed write passes through one rename, so the count equals the number of times the
    // file was replaced. Setting 1, 1 again, 2 and then a name gives three.
    Files::SetBeforeRenameHook([&writes](const fs::path&) { ++writes; });
    Prefs prefs(file);
    prefs.SetInt("vk", 1);
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(Prefs(file).GetInt("vk"), 1);
    prefs.SetInt("vk", 1);
    EXPECT_EQ(writes, 1);
    prefs.SetInt("vk", 2);
    prefs.SetString("name", "x");
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(Prefs(file).GetString("name"), "x");
}

TEST_F(PrefsTest, TypeMismatchReadsAsTheFallback) {
    // The big and small numbers lie outside the int range of -2147483648 to 2147483647, so they
    // must read as the fallback rather than wrap. HasKey stays true for them: a mismatch is not
    // the same as a missing key.
    ASSERT_TRUE(Files::WriteFileAtomically(
        file, R"({"text": "5", "number": 5, "big": 3000000000, "small": -3000000000, "real": 2.5,
                  "flag": true, "list": [1], "null": null})"));
    Prefs prefs(file);
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetString("number", "fb"), "fb");
    EXPECT_EQ(prefs.GetInt("number", -1), 5);
    for (const char* key : {"big", "small", "real", "flag", "list", "null"}) {
        EXPECT_EQ(prefs.GetInt(key, -1), -1) << key;
        EXPECT_EQ(prefs.GetString(key, "fb"), "fb") << key;
        EXPECT_TRUE(prefs.HasKey(key)) << key;
    }
    // A Set may change the type stored under a key; afterwards the integer read falls back.
    prefs.SetString("number", "now text");
    EXPECT_EQ(Prefs(file).GetString("number"), "now text");
    EXPECT_EQ(Prefs(file).GetInt("number", -1), -1);
}

TEST_F(PrefsTest, CorruptFileStartsEmptyAndIsKeptAside) {
    // Covers a cut-off object, valid JSON that is not an object, an empty file and raw bytes. The
    // last one needs an explicit length, since its first byte is zero and would otherwise end the
    // string at once.
    const std::string corrupt[] = {"{\"countcase\": 3", "[1, 2]", "\"text\"", "", std::string("\x00\xff\x10", 3)};
    for (const std::string& bytes : corrupt) {
        // Removes the copy left by the previous round, so the comparison below can only pass on
        // one made in this round.
        fs::remove(temp / "prefs.json.unreadable");
        platform::Log::ClearRecent();
        ASSERT_TRUE(Files::WriteFileAtomically(file, bytes));
        Prefs prefs(file);
        EXPECT_FALSE(prefs.HasKey("countcase"));
        EXPECT_EQ(prefs.DumpJson(), "{}");
        EXPECT_EQ(Files::ReadFile(temp / "prefs.json.unreadable"), bytes);
        EXPECT_TRUE(platform::Log::Contains("Preferences file")) << bytes;
        prefs.SetInt("countcase", 1);
        EXPECT_EQ(Prefs(file).GetInt("countcase"), 1);
    }
}

// One value that does not read costs its own key only; the file as it was is kept beside it.
TEST_F(PrefsTest, AValueThatDoesNotReadResetsOnlyItsKey) {
    const std::string files[] = {
        R"({"countcase": 3, "volume": 1e400, "Language": "ru_RU"})",
        R"({"countcase": 3, "volume": NaN, "Language": "ru_RU"})",
        R"({"volume": -1e999, "countcase": 3, "Language": "ru_RU"})",
        R"({"countcase": 3, "Language": "ru_RU", "volume": [1, 2}})",
        R"({"countcase": 3, "volume": tru, "Language": "ru_RU"})",
    };
    for (const std::string& bytes : files) {
        fs::remove(temp / "prefs.json.unreadable");
        platform::Log::ClearRecent();
        ASSERT_TRUE(Files::WriteFileAtomically(file, bytes));
        Prefs prefs(file);
        EXPECT_EQ(prefs.GetInt("countcase"), 3) << bytes;
        EXPECT_EQ(prefs.GetString("Language"), "ru_RU") << bytes;
        EXPECT_FALSE(prefs.HasKey("volume")) << bytes;
        EXPECT_EQ(Files::ReadFile(temp / "prefs.json.unreadable"), bytes);
        EXPECT_TRUE(platform::Log::Contains("\"volume\"")) << bytes;
        prefs.SetInt("countcase", 4);
        const Prefs reloaded(file);
        EXPECT_EQ(reloaded.GetInt("countcase"), 4);
        EXPECT_EQ(reloaded.GetString("Language"), "ru_RU");
    }
}

TEST_F(PrefsTest, DeleteKeyAndDeleteAllPersist) {
    Prefs prefs(file);
    prefs.SetInt("a", 1);
    prefs.SetInt("b", 2);
    prefs.SetString("c", "3");
    prefs.DeleteKey("a");
    // Deleting an absent key must do no harm.
    prefs.DeleteKey("never-set");
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(Prefs(file).HasKey("a"));
    EXPECT_EQ(Prefs(file).GetInt("b"), 2);
    prefs.DeleteAll();
    Prefs reloaded(file);
    EXPECT_FALSE(reloaded.HasKey("b"));
    EXPECT_FALSE(reloaded.HasKey("c"));
}

TEST_F(PrefsTest, DumpIsTheStoredJson) {
    Prefs prefs(file);
    prefs.SetInt("countclick", 10);
    prefs.SetString("Language", "en_US");
    const auto dumped = nlohmann::json::parse(prefs.DumpJson());
    EXPECT_EQ(dumped, nlohmann::json({{"countclick", 10}, {"Language", "en_US"}}));
    EXPECT_EQ(nlohmann::json::parse(*Files::ReadFile(file)), dumped);
}

TEST_F(PrefsTest, InvalidUtf8TextIsStoredWithoutBreakingTheFile) {
    Prefs prefs(file);
    EXPECT_NO_THROW(prefs.SetString("name", "bad\xff byte"));
    prefs.SetInt("after", 1);
    Prefs reloaded(file);
    EXPECT_EQ(reloaded.GetInt("after"), 1);
    // The invalid byte comes back as U+FFFD, which is EF BF BD in UTF-8. JSON text must be valid
    // UTF-8, so the byte cannot be stored as it was.
    EXPECT_EQ(reloaded.GetString("name"), "bad\xEF\xBF\xBD byte");
}

TEST_F(PrefsTest, CrashDuringAWriteLeavesTheOldValues) {
    Prefs(file).SetInt("countcase", 4);
    // The statement runs in a child process, so neither the exit nor the hook reaches this one.
    // The child ends just before the rename, when the new content has not yet replaced the file,
    // and the parent then still reads 4.
    EXPECT_EXIT(
        {
            Prefs prefs(file);
            Files::SetBeforeRenameHook([](const fs::path&) { _exit(5); });
            prefs.SetInt("countcase", 5);
        },
        ::testing::ExitedWithCode(5), "");
    Prefs reloaded(file);
    EXPECT_EQ(reloaded.GetInt("countcase"), 4);
    EXPECT_FALSE(fs::exists(temp / "prefs.json.unreadable"));
}

}  // namespace

namespace {

// Nested(2) gives {"deep": [[]]}, so the object itself adds one level to the arrays.
std::string Nested(size_t depth) { return "{\"deep\": " + std::string(depth, '[') + std::string(depth, ']') + "}"; }

}  // namespace

// Writing such a store back recursed once per level and overflowed the stack at the first write.
TEST_F(PrefsTest, AFileNestedTooDeeplyIsKeptAsideAndTheStoreStaysWritable) {
    const std::string bytes = Nested(100000);
    ASSERT_TRUE(Files::WriteFileAtomically(file, bytes));
    Prefs prefs(file);
    EXPECT_FALSE(prefs.HasKey("deep"));
    // Compared with == inside EXPECT_TRUE so that a failure does not print some 200000 characters.
    EXPECT_TRUE(Files::ReadFile(temp / "prefs.json.unreadable") == bytes);
    EXPECT_TRUE(platform::Log::Contains("nests values deeper than"));
    prefs.SetInt("countcase", 2);
    EXPECT_EQ(Prefs(file).GetInt("countcase"), 2);
}

TEST_F(PrefsTest, ModestNestingIsKept) {
    // MaxDepth - 2 arrays inside the object make MaxDepth - 1 levels, just under the limit.
    ASSERT_TRUE(Files::WriteFileAtomically(file, Nested(Prefs::MaxDepth - 2)));
    Prefs prefs(file);
    EXPECT_TRUE(prefs.HasKey("deep"));
    prefs.SetInt("countcase", 2);
    EXPECT_TRUE(Prefs(file).HasKey("deep"));
    EXPECT_FALSE(fs::exists(temp / "prefs.json.unreadable"));
}

// Opening a FIFO for reading blocks until a writer appears; start-up must not wait for one.
TEST_F(PrefsTest, AFifoInPlaceOfTheFileIsRefusedWithoutBlocking) {
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // If opening the FIFO blocks, the alarm kills the child after ten seconds and the exit check
    // fails instead of the test run hanging. Exit code 0 also requires that the FIFO is no longer
    // at the path.
    EXPECT_EXIT(
        {
            ::alarm(10);
            Prefs prefs(file);
            _exit(prefs.DumpJson() == "{}" && !fs::is_fifo(file) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The running game's store: a burst of changes costs one write or two, none of them on the
// calling thread, and the pause sends what changed without waiting out the spacing.
TEST_F(PrefsTest, SpacedChangesAreWrittenOffTheCallingThreadAFewAtATime) {
    testsupport::WatchedDisk disk;
    std::atomic<int> writes{0};
    Files::SetBeforeRenameHook([&writes](const fs::path&) { ++writes; });
    {
        Prefs prefs(file, Prefs::Writes::Spaced);
        for (int count = 1; count <= 50; ++count) prefs.SetInt("countcase", count);
        prefs.Flush();
        prefs.WaitForWrites();
        EXPECT_EQ(Prefs(file).GetInt("countcase"), 50);
        EXPECT_LE(writes.load(), 2);
        EXPECT_GE(writes.load(), 1);
        EXPECT_EQ(disk.SyncsOn(std::this_thread::get_id()), 0);
        prefs.SetInt("countcase", 51);
    }
    EXPECT_EQ(Prefs(file).GetInt("countcase"), 51) << "what was waiting is written as the store goes";
}

// A kill after the pause, as a phone does to a game in the background, keeps what was counted.
TEST_F(PrefsTest, ASpacedPreferenceSurvivesAKillAfterThePause) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        Prefs prefs(file, Prefs::Writes::Spaced);
        prefs.SetInt("countcase", 1);
        prefs.SetInt("countcase", 2);  // within the spacing of the first write
        prefs.Flush();
        // Polls the disk itself, not the writer: the value must be there before the kill.
        while (Prefs(file).GetInt("countcase") != 2) ::usleep(1000);
        const char done = 1;
        (void)!::write(ready[1], &done, 1);
        for (;;) ::pause();
    }
    char done = 0;
    ASSERT_EQ(::read(ready[0], &done, 1), 1);
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(Prefs(file).GetInt("countcase"), 2);
}

// The store made from text in memory is the store loading that text from the file makes, for good,
// partly unreadable and refused files alike.
TEST_F(PrefsTest, TextInMemoryLoadsAsTheFileWould) {
    const char* texts[] = {
        R"({"countcase": 3, "Language": "de_DE"})", R"({"countcase": 1e400, "vk": 2})", R"([1, 2])", "not json", "",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(Files::WriteFileAtomically(file, text));
        const Prefs fromFile(file);
        const Prefs fromText(temp / "elsewhere.json", text);
        EXPECT_EQ(fromText.DumpJson(), fromFile.DumpJson());
        EXPECT_FALSE(fs::exists(temp / "elsewhere.json")) << "loading writes nothing";
    }
}
