// Kills a process at random moments while it saves in a loop, as a crash or a power cut would,
// and checks after each kill that the save file and the preferences each hold one whole record
// (the last one written or the one before), and that the next start leaves no temporary file.
// BRASKLIN_KILLS sets the number of kills (a few dozen by default; a thousand for a long check).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>

#include "app/GameStart.h"
#include "catalogue/CatalogueData.h"
#include "catalogue/SaveFile.h"
#include "platform/services/Prefs.h"
#include "savetransfer/SaveTransfer.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

// Record `generation` carries its number in several fields, so a record mixed from two writes
// (or cut short) is recognised: the fields would disagree.
SaveData Record(int generation) {
    SaveData data;
    data.gold = generation;
    data.coin = generation * 2.0;
    data.points = generation % 1000;
    data.name = "generation " + std::to_string(generation);
    for (int i = 0; i < 1500 + generation % 13; ++i)
        data.itemData.emplace_back("AKR \"Swirl\" " + std::to_string(generation), mainDBTypes::Collection_::Fable,
                                   double(i), std::vector<std::string>{"", "", "", ""}, std::vector<std::string>{""},
                                   i % 1000, false);
    return data;
}

[[noreturn]] void SaveForever(const fs::path& folder, int firstGeneration) {
    SaveFile save(folder / std::string(SaveFile::FileName));
    platform::Prefs prefs(folder / "prefs.json");
    for (int generation = firstGeneration;; ++generation) {
        save.Save(Record(generation));
        prefs.SetInt("countcase", generation);
        prefs.SetString("generation", std::to_string(generation));
    }
}

// Exports one record after another, each under its own chosen name, as a player exporting often.
[[noreturn]] void ExportForever(const fs::path& folder, int firstGeneration) {
    const CatalogueData catalogue;
    const SaveTransfer transfer(folder / std::string(SaveFile::FileName), catalogue);
    for (int generation = firstGeneration;; ++generation)
        transfer.Export(Record(generation), "export-" + std::to_string(generation) + ".txt");
}

// Runs `work` (which never returns) in a child and kills it at a random moment within 60 ms.
void KillMidWay(const std::function<void()>& work, std::mt19937& random) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        work();
        std::_Exit(0);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 60000)(random));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
}

int Kills() {
    const char* asked = std::getenv("BRASKLIN_KILLS");
    const int kills = asked ? std::atoi(asked) : 0;
    return kills > 0 ? kills : 40;
}

size_t Temporaries(const fs::path& folder) {
    size_t count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (entry.path().filename().string().find(".tmp-") != std::string::npos) ++count;
    return count;
}

TEST(KillDuringSaveTest, EveryKillLeavesWholeRecordsAndTheNextStartNoTemporaries) {
    testsupport::TempDir folder;
    std::mt19937 random(20);
    int previous = 0;                              // what the file held before the child started
    int generation = 1;                            // the child's first record
    int previousCounted = -1, previousNamed = -1;  // the two preferences before the child started
    ASSERT_TRUE(SaveFile(folder / std::string(SaveFile::FileName)).Save(Record(0)));
    const int kills = Kills();
    int leftoversSeen = 0;
    for (int kill = 0; kill < kills; ++kill) {
        ASSERT_NO_FATAL_FAILURE(KillMidWay([&] { SaveForever(folder.Path(), generation); }, random)) << "kill " << kill;

        SaveFile save(folder / std::string(SaveFile::FileName));
        const LoadResult loaded = save.Load();
        ASSERT_EQ(loaded.status, LoadStatus::Loaded) << "kill " << kill;
        const int saved = int(loaded.data.gold);
        ASSERT_TRUE(loaded.data == Record(saved)) << "kill " << kill << ": a mixed or partial record";
        ASSERT_TRUE(saved == previous || saved >= generation) << "kill " << kill << ": an older record came back";

        platform::Prefs prefs(folder / "prefs.json");
        ASSERT_FALSE(fs::exists(folder / "prefs.json.unreadable")) << "kill " << kill;
        if (prefs.HasKey("generation")) {
            // The two keys are written one after the other, so the store is what it was before the
            // child, or the child's count with its own or the previous generation.
            const int counted = prefs.GetInt("countcase", -1);
            const int named = std::stoi(prefs.GetString("generation"));
            const bool untouched = counted == previousCounted && named == previousNamed;
            const bool written = counted >= generation && (named == counted || named == counted - 1 ||
                                                           (counted == generation && named == previousNamed));
            ASSERT_TRUE(untouched || written)
                << "kill " << kill << ": countcase " << counted << ", generation " << named;
            previousCounted = counted;
            previousNamed = named;
        }

        leftoversSeen += Temporaries(folder.Path()) > 0;
        app::RunOptions options;
        options.contentDir = BRASKLIN_CONTENT_DIR;
        options.dataDir = folder.Path().string();
        const app::GameStart start(options);
        ASSERT_EQ(start.Refusal(), "");
        ASSERT_EQ(Temporaries(folder.Path()), 0u) << "kill " << kill;
        previous = saved;
        generation = saved + 1000;
    }
    // Not a requirement, but a sign that the kills did land inside writes.
    std::printf("%d kills, %d left temporary files behind, all cleared at the next start\n", kills, leftoversSeen);
}

// The chosen name of an export cut short holds nothing, its temporary file goes at the next start,
// and every export that did get its name holds a whole record.
TEST(KillDuringSaveTest, AnExportCutShortLeavesAWholeSaveOrNothingUnderItsNameAndNoTemporary) {
    testsupport::TempDir folder;
    const fs::path exports = folder / std::string(SaveTransfer::ExportsFolderName);
    std::mt19937 random(33);
    const int kills = Kills();
    int generation = 1;
    int leftoversSeen = 0;
    for (int kill = 0; kill < kills; ++kill) {
        ASSERT_NO_FATAL_FAILURE(KillMidWay([&] { ExportForever(folder.Path(), generation); }, random))
            << "kill " << kill;

        leftoversSeen += Temporaries(exports) > 0;
        app::RunOptions options;
        options.contentDir = BRASKLIN_CONTENT_DIR;
        options.dataDir = folder.Path().string();
        const app::GameStart start(options);
        ASSERT_EQ(start.Refusal(), "");
        ASSERT_EQ(Temporaries(exports), 0u) << "kill " << kill;
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(exports, error)) {
            const LoadResult loaded = SaveFile(entry.path()).Read();
            ASSERT_EQ(loaded.status, LoadStatus::Loaded) << "kill " << kill << ": " << entry.path();
            const int written = int(loaded.data.gold);
            ASSERT_EQ(entry.path().filename().string(), "export-" + std::to_string(written) + ".txt");
            ASSERT_TRUE(loaded.data == Record(written)) << "kill " << kill << ": a mixed or partial export";
            generation = std::max(generation, written + 1);
        }
    }
    std::printf("%d kills, %d left a temporary export behind, all cleared at the next start\n", kills, leftoversSeen);
}

}  // namespace
