// Start-up under bad conditions: a catalogue that cannot be used, a data folder in use by another
// copy, a save that cannot be written, leftovers of interrupted writes, the previous run's log and
// a program folder that cannot be examined.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/ContentFolder.h"
#include "app/GameHost.h"
#include "app/GameStart.h"
#include "app/HeadlessRunner.h"
#include "app/Identity.h"
#include "platform/services/DataFolderLock.h"
#include "platform/services/Files.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// What one run leaves for a test to look at: the exit code and the full text of both streams.
struct GameRun {
    int exitCode = 0;
    std::string out, err;
};

GameRun RunGame(const fs::path& dataDir, const std::string& contentDir = BRASKLIN_CONTENT_DIR,
                const std::string& script = "") {
    app::RunOptions options;
    options.headless = true;
    options.dataDir = dataDir.string();
    options.contentDir = contentDir;
    options.seed = 3;
    options.frames = 2;
    testsupport::TempDir scripts;
    if (!script.empty()) {
        options.scriptPath = (scripts / "run.script").string();
        std::ofstream(options.scriptPath) << script;
    }
    std::ostringstream out, err;
    GameRun run;
    run.exitCode = app::RunHeadless(options, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

std::string ReadAll(const fs::path& path) { return platform::Files::ReadFile(path).value_or("<none>"); }

// Binary mode writes the bytes exactly as given, and the stream closes at once, so the file is
// complete when the call returns.
void WriteAll(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A copy of the content folder whose catalogue.json is `catalogue` (none when nullopt).
fs::path ContentWith(const testsupport::TempDir& folder, const std::optional<std::string>& catalogue) {
    const fs::path content = folder / "content";
    fs::copy(BRASKLIN_CONTENT_DIR, content, fs::copy_options::recursive);
    // Removed in every case, so that nullopt leaves a content folder that is complete except for
    // its catalogue.
    fs::remove(content / "catalogue.json");
    if (catalogue) WriteAll(content / "catalogue.json", *catalogue);
    return content;
}

// Valid JSON that is still unusable: the real catalogue with an empty list of titles. It shows
// that parsing alone is not enough for a catalogue to be accepted.
std::string CatalogueWithoutTitles() {
    nlohmann::json catalogue = nlohmann::json::parse(ReadAll(fs::path(BRASKLIN_CONTENT_DIR) / "catalogue.json"));
    catalogue["titles"] = nlohmann::json::array();
    return catalogue.dump();
}

// With titles missing, the account used to "repair" the player's level and points on every start
// and save the result.
TEST(StartUpTest, AnUnusableCatalogueStopsTheGameBeforeItTouchesTheSave) {
    testsupport::TempDir data;
    // A first run with the default content creates the save and the preferences whose bytes the
    // failing runs must leave alone.
    ASSERT_EQ(RunGame(data.Path()).exitCode, 0);
    const std::string save = ReadAll(data / "saves.quillmont");
    const std::string prefs = ReadAll(data / "prefs.json");
    // Three ways to be unusable: no file, JSON cut off in the middle, and well-formed JSON without
    // titles.
    const std::optional<std::string> catalogues[] = {std::nullopt, "{\"titles\": ", CatalogueWithoutTitles()};
    for (const auto& catalogue : catalogues) {
        testsupport::TempDir folder;
        const GameRun run = RunGame(data.Path(), ContentWith(folder, catalogue).string());
        EXPECT_EQ(run.exitCode, 1);
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with these words.
        EXPECT_EQ(run.err.rfind("brasklin-sim: cannot use the catalogue ", 0), 0u) << run.err;
        // Exactly one newline means the whole problem is told in a single line.
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(ReadAll(data / "saves.quillmont"), save);
        EXPECT_EQ(ReadAll(data / "prefs.json"), prefs);
    }
}

TEST(StartUpTest, ASecondCopyOnTheSameDataFolderSaysItIsInUseAndExits) {
    testsupport::TempDir data;
    const platform::DataFolderLock first(data.Path(), app::Identity().lockFile);
    ASSERT_TRUE(first.Held());
    const GameRun run = RunGame(data.Path());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("the data folder " + data.Path().string() + " is in use by another copy"), std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(data / "saves.quillmont"));
    EXPECT_FALSE(fs::exists(data / "prefs.json"));
}

TEST(StartUpTest, TheLockGoesWithTheGameThatHeldIt) {
    testsupport::TempDir data;
    ASSERT_EQ(RunGame(data.Path()).exitCode, 0);
    const platform::DataFolderLock after(data.Path(), app::Identity().lockFile);
    EXPECT_TRUE(after.Held()) << after.Problem();
}

// A save that could not be written used to go unnoticed: the run ended with 0 and no word.
TEST(StartUpTest, AFinalSaveThatFailsEndsAHeadlessRunWithAnError) {
    testsupport::TempDir folder;
    // A regular file stands where the folder should be, so nothing can be created beneath that
    // path.
    const fs::path notAFolder = folder / "data";
    WriteAll(notAFolder, "a file where the data folder should be");
    const GameRun onAFile = RunGame(notAFolder);
    EXPECT_EQ(onAFile.exitCode, 1);
    EXPECT_NE(onAFile.err.find("brasklin-sim: progress was not saved: "), std::string::npos) << onAFile.err;

    testsupport::TempDir data;
    // A folder takes the name of the save file, so a save can be neither read from it nor written
    // over it. The expected message gives the reason and not only the failure.
    fs::create_directory(data / "saves.quillmont");
    const GameRun blocked = RunGame(data.Path());
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_NE(blocked.err.find("progress was not saved: the damaged save file could not be kept aside"),
              std::string::npos)
        << blocked.err;
}

TEST(StartUpTest, TheFirstFailedSaveShowsTheNoticeWithItsReason) {
    testsupport::TempDir data;
    fs::create_directory(data / "saves.quillmont");
    const GameRun run = RunGame(data.Path(), BRASKLIN_CONTENT_DIR,
                                "dump Canvas/SaveNotice\npause\nresume\ndump Canvas/SaveNotice\n"
                                "dump Canvas/SaveNotice/Reason\ntap Canvas/SaveNotice/Close\n"
                                "pause\nresume\ndump Canvas/SaveNotice\n");
    std::istringstream lines(run.out);
    std::vector<nlohmann::json> dumps;
    for (std::string line; std::getline(lines, line);) dumps.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(dumps.size(), 4u) << run.err;
    EXPECT_FALSE(dumps[0]["active"].get<bool>());
    EXPECT_TRUE(dumps[1]["active"].get<bool>());
    EXPECT_EQ(dumps[2]["components"][0]["text"], "the damaged save file could not be kept aside");
    EXPECT_FALSE(dumps[3]["active"].get<bool>()) << "told once: a later failure does not bring it back";
}

TEST(StartUpTest, LeftoversOfInterruptedWritesGoAtOnceAndThePreviousLogIsKept) {
    testsupport::TempDir data;
    // Leftovers carry the name of their target file, then ".tmp-" and a random-looking ending. One
    // is planted for each of the two files, since both kinds have to go.
    WriteAll(data / "saves.quillmont.tmp-Ab12Cd", "half a save");
    WriteAll(data / "prefs.json.tmp-Zz99Yy", "{\"cou");
    WriteAll(data / app::GameStart::LogName, "the log of a run that crashed\n");
    ASSERT_EQ(RunGame(data.Path()).exitCode, 0);
    EXPECT_FALSE(fs::exists(data / "saves.quillmont.tmp-Ab12Cd"));
    EXPECT_FALSE(fs::exists(data / "prefs.json.tmp-Zz99Yy"));
    // The old log moves to the previous name with its text unchanged, while the new run writes
    // under the usual name.
    EXPECT_EQ(ReadAll(data / app::GameStart::PreviousLogName), "the log of a run that crashed\n");
    // With only a leftover half save in the folder the game starts fresh, so the leftover was not
    // taken for a real save.
    EXPECT_NE(ReadAll(data / app::GameStart::LogName).find("starting fresh"), std::string::npos);
}

// Root passes permission checks, so a test about a closed folder has to give root up first. The
// group is changed before the user because setgid would be refused once root is gone. If either
// call fails, the process exits with 99, which no test here accepts as success. Call it only in a
// child process, as it cannot be undone.
void DropPrivileges() {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(99);
}

const fs::path Installed = "../share/games/brasklin-sim/content";

// Examining a place used to throw, and nothing caught it: start-up aborted. Now the next place is tried.
TEST(StartUpTest, AProgramFolderThatCannotBeExaminedGoesOnToTheInstalledContent) {
    testsupport::TempDir folder;
    const fs::path program = folder / "games";
    fs::create_directories(program);
    fs::create_directories(folder / "share/games/brasklin-sim/content");
    fs::create_directory_symlink(program / "content", program / "content");  // a loop: ELOOP
    EXPECT_EQ(app::FindContentFolder("", program, Installed).found, folder / "share/games/brasklin-sim/content");

    fs::remove_all(folder / "share");  // nothing installed to go on to: the closed folder's place is all
    const fs::path closed = folder / "closed";
    fs::create_directories(closed / "content");
    fs::permissions(closed, fs::perms::owner_all);
    fs::permissions(folder.Path(), fs::perms::all);
    EXPECT_EXIT(
        {
            DropPrivileges();
            _exit(app::FindContentFolder("", closed, Installed).found.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
    fs::permissions(closed, fs::perms::owner_all);
    EXPECT_EQ(app::FindContentFolder("", closed, Installed).found, closed / "content");
}

TEST(StartUpTest, TheContentFolderIsTheOneAskedForElseBesideTheProgramElseTheInstalledOne) {
    testsupport::TempDir folder;
    const fs::path program = folder / "games";
    const fs::path beside = program / "content";
    const fs::path installed = folder / "share/games/brasklin-sim/content";
    struct Case {
        std::vector<fs::path> folders;
        std::string asked;
        fs::path found;
    };
    const Case cases[] = {
        {{beside, installed}, "", beside},
        {{installed}, "", installed},
        {{program}, "", ""},
        {{beside}, (folder / "elsewhere").string(), ""},  // a folder asked for is never swapped for another
        {{beside, folder / "elsewhere"}, (folder / "elsewhere").string(), folder / "elsewhere"},
    };
    for (const Case& c : cases) {
        fs::remove_all(program);
        fs::remove_all(folder / "share");
        fs::remove_all(folder / "elsewhere");
        for (const fs::path& made : c.folders) fs::create_directories(made);
        EXPECT_EQ(app::FindContentFolder(c.asked, program, Installed).found, c.found) << c.asked;
    }
}

TEST(StartUpTest, AMissingContentFolderSaysEveryPlaceItTried) {
    testsupport::TempDir folder;
    const app::ContentFolder missing = app::FindContentFolder("", folder / "games", Installed);
    EXPECT_EQ(missing.Problem(), "no content folder; tried " + (folder / "games/content").string() + ", " +
                                     (folder / "share/games/brasklin-sim/content").string() +
                                     " (give one with --content-dir)");
    const app::ContentFolder asked = app::FindContentFolder((folder / "mine").string(), folder / "games", Installed);
    EXPECT_EQ(asked.Problem(),
              "no content folder; tried " + (folder / "mine").string() + " (give one with --content-dir)");
}

}  // namespace
