#include "platform/services/Files.h"

#include "platform/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <stdexcept>

namespace {

namespace fs = std::filesystem;
using platform::Files;

// The map is copied into the returned function, so a temporary can be passed in. A variable that
// is absent reads as an empty string, just like one set to nothing.
platform::EnvironmentLookup FakeEnvironment(std::map<std::string, std::string> values) {
    return [values](const std::string& name) {
        const auto found = values.find(name);
        return found == values.end() ? std::string() : found->second;
    };
}

// ASSERT_TRUE returns from this helper only; the calling test runs on after a failure.
void WriteRaw(const fs::path& path, const std::string& bytes) { ASSERT_TRUE(Files::WriteFileAtomically(path, bytes)); }

// Directory order is unspecified, so the names are sorted to make comparisons stable.
std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// The crash tests fork a child at the point of the crash (gtest's default "fast" death-test
// style), so parent and child share the folder under test.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Log::ClearRecent(); }
    // A hook left behind would also run in the next test's writes.
    void TearDown() override { Files::SetBeforeRenameHook({}); }

    testsupport::TempDir temp;
    fs::path target = temp / "saves.quillmont";
};

TEST_F(FilesTest, DefaultDataFolderFollowsXdgThenHome) {
    struct Case {
        std::map<std::string, std::string> environment;
        fs::path expected;
    };
    // An empty or relative XDG_DATA_HOME is passed over in favour of HOME, and with neither set
    // the folder falls under the current directory.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/Quillmont/BrasklinSim"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/Quillmont/BrasklinSim"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/Quillmont/BrasklinSim"},
        {{{"HOME", "/root"}}, "/root/.local/share/Quillmont/BrasklinSim"},
        {{}, fs::current_path() / "Quillmont/BrasklinSim"},
    };
    for (const Case& item : cases)
        EXPECT_EQ(Files::DefaultDataDir("Quillmont/BrasklinSim", FakeEnvironment(item.environment)), item.expected);
}

TEST_F(FilesTest, DataDirOverrideWinsAndIsCreatedOnFirstUse) {
    const fs::path wanted = temp / "a" / "b";
    Files files(wanted, temp / "content", "Quillmont/BrasklinSim",
                FakeEnvironment({{"HOME", (temp / "home").string()}}));
    // Constructing the object leaves the disk alone; the first DataDir call creates the folder
    // along with its missing parent.
    EXPECT_FALSE(fs::exists(wanted));
    EXPECT_EQ(files.DataDir(), wanted);
    EXPECT_TRUE(fs::is_directory(wanted));
    EXPECT_EQ(files.DataPath("prefs.json"), wanted / "prefs.json");
    // The override wins completely, so the default location under HOME is not created either.
    EXPECT_FALSE(fs::exists(temp / "home"));
}

TEST_F(FilesTest, ReadFileReturnsExactBytesAndNothingForMissingFilesOrFolders) {
    // The length is given because the string holds a NUL: a, NUL, b, 0xFF and the newline make
    // five bytes.
    const std::string bytes("a\0b\xff\n", 5);
    WriteRaw(target, bytes);
    EXPECT_EQ(Files::ReadFile(target), bytes);
    EXPECT_EQ(Files::ReadFile(temp / "missing"), std::nullopt);
    EXPECT_EQ(Files::ReadFile(temp.Path()), std::nullopt);
}

TEST_F(FilesTest, ResourcesAreReadInsideTheirFolderOnly) {
    fs::create_directories(temp / "content" / "Languages");
    WriteRaw(temp / "content" / "Languages" / "en_US", "{\"items\":[]}");
    // This file really exists just outside the content folder, so the two paths that climb out to
    // it fail because they are refused, not because nothing is there.
    WriteRaw(temp / "secret", "outside");
    Files files(temp / "data", temp / "content");
    EXPECT_EQ(files.ReadResource("Languages/en_US"), "{\"items\":[]}");
    EXPECT_EQ(files.ReadResource("Languages/de_DE"), std::nullopt);
    for (const char* escaping : {"../secret", "Languages/../../secret", "/etc/hostname", ""}) {
        EXPECT_EQ(files.ReadResource(escaping), std::nullopt) << escaping;
    }
    EXPECT_TRUE(platform::Log::Contains("Refused resource path"));
}

TEST_F(FilesTest, AtomicWriteCreatesAndOverwritesWithoutLeavingTemporaryFiles) {
    WriteRaw(target, "a long first version");
    EXPECT_EQ(Files::ReadFile(target), "a long first version");
    // The new text is shorter than the old, so any remainder of the first version would show.
    WriteRaw(target, "short");
    EXPECT_EQ(Files::ReadFile(target), "short");
    WriteRaw(target, "");
    EXPECT_EQ(Files::ReadFile(target), "");
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"saves.quillmont"});
}

TEST_F(FilesTest, AtomicWriteIntoAMissingFolderFailsWithAWarning) {
    EXPECT_FALSE(Files::WriteFileAtomically(temp / "no-such-folder" / "file", "x"));
    EXPECT_TRUE(platform::Log::Contains("Cannot write"));
}

// Root writes anywhere, so the child drops to an unprivileged user first.
void DropPrivileges() {
    // The group goes first, because setgid would no longer be permitted once the user has changed.
    // Exit code 99 keeps a failed drop apart from the 0 and 1 of the write itself.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
}

TEST_F(FilesTest, AtomicWriteIntoAnUnwritableFolderFailsAndKeepsTheOldFile) {
    WriteRaw(target, "old");
    // Creating and renaming files needs write access to the folder, not to the file. Read and
    // execute stay on for others so that the unprivileged child can still reach the target.
    fs::permissions(temp.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                     fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EXIT(
        {
            DropPrivileges();
            _exit(Files::WriteFileAtomically(target, "new") ? 0 : 1);
        },
        ::testing::ExitedWithCode(1), "");
    // Write access has to come back before the temporary folder can be emptied.
    fs::permissions(temp.Path(), fs::perms::owner_all);
    EXPECT_EQ(Files::ReadFile(target), "old");
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"saves.quillmont"});
}

// A file-size limit makes the write fail part-way, as a full disk would.
[[noreturn]] void WriteWithFileSizeLimit(const fs::path& target) {
    // By default this signal kills the process. Once it is ignored, the write returns an error
    // that the code can handle.
    signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    // 16 bytes fit and the remaining 4080 do not. The limit applies to the child alone, since the
    // parent never calls this.
    limit.rlim_cur = limit.rlim_max = 16;
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(Files::WriteFileAtomically(target, std::string(4096, 'n')) ? 0 : 1);
}

TEST_F(FilesTest, AtomicWriteThatRunsOutOfSpaceKeepsTheOldFileAndRemovesTheTemporary) {
    WriteRaw(target, "old");
    EXPECT_EXIT(WriteWithFileSizeLimit(target), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(Files::ReadFile(target), "old");
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"saves.quillmont"});
}

TEST_F(FilesTest, CrashJustBeforeTheRenameLeavesTheOldFileIntact) {
    WriteRaw(target, "old");
    // The hook is set inside the child, so the parent's later write is unaffected. _exit runs no
    // destructors, which is why the temporary file stays behind as it would after a real crash.
    EXPECT_EXIT(
        {
            Files::SetBeforeRenameHook([](const fs::path&) { _exit(7); });
            Files::WriteFileAtomically(target, "new and complete");
        },
        ::testing::ExitedWithCode(7), "");
    EXPECT_EQ(Files::ReadFile(target), "old");
    // The crash left the finished temporary file beside it; the target never saw a partial write.
    const auto names = Entries(temp.Path());
    ASSERT_EQ(names.size(), 2u);
    // The target's name is the beginning of the temporary one and so sorts first; names[1] is the
    // leftover.
    EXPECT_EQ(Files::ReadFile(temp / names[1]), "new and complete");
    // The leftover must not block the next write.
    WriteRaw(target, "after restart");
    EXPECT_EQ(Files::ReadFile(target), "after restart");
}

TEST_F(FilesTest, WriteThatThrowsBeforeTheRenameKeepsTheOldFileAndCleansUp) {
    WriteRaw(target, "old");
    Files::SetBeforeRenameHook([](const fs::path&) { throw std::runtime_error("power cut"); });
    // The exception reaches the caller, but unlike a crash it unwinds the stack, so the temporary
    // file is removed on the way.
    EXPECT_THROW(Files::WriteFileAtomically(target, "new"), std::runtime_error);
    EXPECT_EQ(Files::ReadFile(target), "old");
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"saves.quillmont"});
}

TEST_F(FilesTest, StartingOnTheDataFolderClearsOldLeftoversOfInterruptedWritesOnly) {
    const fs::path folder = temp / "data";
    fs::create_directories(folder);
    const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(2);
    struct Case {
        const char* name;
        bool old;
        bool kept;
    } cases[] = {
        {"saves.quillmont.tmp-a1B2c3", true, false},  // a crash mid-save
        {"prefs.json.tmp-Zz9yX8", true, false},
        {"saves.quillmont.tmp-q7w8e9", false, true},  // perhaps another copy writing right now
        {"saves.quillmont", true, true},
        {"notes.tmp-12", true, true},  // not one of ours: the wrong length
        {".tmp-abcdef", true, true},
    };
    for (const Case& c : cases) {
        std::ofstream(folder / c.name) << "bytes";
        if (c.old) fs::last_write_time(folder / c.name, longAgo);
    }
    fs::create_directories(folder / "old.tmp-dir123");
    fs::last_write_time(folder / "old.tmp-dir123", longAgo);

    Files files(folder, temp.Path());
    EXPECT_EQ(files.DataDir(), folder);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(folder / c.name), c.kept) << c.name;
    EXPECT_TRUE(fs::exists(folder / "old.tmp-dir123")) << "folders are never removed";
}

}  // namespace
