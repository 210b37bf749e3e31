#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/ScenarioRunner.h"
#include "catalogue/SaveCodec.h"
#include "catalogue/SaveFile.h"
#include "support/ShowcaseSave.h"
#include "support/TempDir.h"
#include "support/WorkshopSave.h"

namespace fs = std::filesystem;

namespace {

using scenariotest::ChildNamed;
using scenariotest::RunScenario;
using scenariotest::ScenarioRun;

// Reads in binary mode so that line endings are not converted and two files can be compared
// exactly. A file that cannot be opened gives an empty string.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Returns the localisation key of the first component that has one, so the check does not depend
// on the wording of any language. An object without a key gives an empty string, which matches
// none of the expected names.
std::string KeyOf(const nlohmann::json& dump) {
    for (const auto& component : dump["components"])
        if (component.contains("key")) return component["key"];
    return "";
}

// The run plays the showcase save; the exports folder holds a damaged file and the workshop save.
TEST(SaveTransferScenarioTest, ExportThenARefusedDamagedImportThenAnImportThatOutlivesTheEndOfTheRun) {
    testsupport::TempDir dir;
    testsupport::WriteShowcaseSave(dir.Path());
    const fs::path savePath = dir / std::string(SaveFile::FileName);
    const std::string showcaseBytes = Bytes(savePath);
    fs::create_directories(dir / "exports");
    const std::string workshop = EncodeSaveText(testsupport::WorkshopSave());
    std::ofstream(dir / "exports" / "broken.txt", std::ios::binary) << workshop.substr(0, workshop.size() - 40);
    std::ofstream(dir / "exports" / "workshop.txt", std::ios::binary) << workshop;
    // The list shows the latest written first: mine.txt, then broken.txt, then this one.
    fs::last_write_time(dir / "exports" / "workshop.txt", fs::file_time_type::clock::now() - std::chrono::hours(2));
    fs::last_write_time(dir / "exports" / "broken.txt", fs::file_time_type::clock::now() - std::chrono::hours(1));

    const ScenarioRun run = RunScenario("save_transfer.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // Six dumps: the seventh comes after the notice's control closed the game.
    ASSERT_EQ(run.outputs.size(), 6u);

    EXPECT_EQ(KeyOf(run.Dump("Canvas/SaveTransfer/Box/Status")), "SaveTransferExported");
    EXPECT_EQ(SaveFile(dir / "exports" / "mine.txt").Read().data, testsupport::ShowcaseSave());
    EXPECT_EQ(KeyOf(run.Dump("Canvas/SaveTransfer/Box/Status", 1)), "TransferUnreadable");
    EXPECT_FALSE(run.Dump("Canvas/SaveTransfer/Confirm")["active"].get<bool>())
        << "nothing is asked about a damaged file";
    const nlohmann::json list = run.Dump("Canvas/SaveTransfer/Box/Files/List");
    const nlohmann::json* third = ChildNamed(list, {"File2", "Label"});
    ASSERT_NE(third, nullptr);
    EXPECT_EQ((*third)["components"][0]["text"], "workshop.txt");
    EXPECT_NE(run.Dump("Canvas/SaveTransfer/Confirm/Box/Summary")["components"][0]["text"].get<std::string>().find(
                  std::to_string(testsupport::WorkshopSave().itemData.size())),
              std::string::npos);
    EXPECT_TRUE(run.Dump("Canvas/SaveImported")["active"].get<bool>());

    // The run ended with a pause and a quit; neither wrote the showcase state over the import.
    EXPECT_EQ(SaveFile(savePath).Read().data, testsupport::WorkshopSave());
    int kept = 0;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        if (entry.path().filename().string().rfind("saves.quillmont.before-import-", 0) != 0) continue;
        ++kept;
        EXPECT_EQ(Bytes(entry.path()), showcaseBytes);
    }
    EXPECT_EQ(kept, 1);
}

}  // namespace
