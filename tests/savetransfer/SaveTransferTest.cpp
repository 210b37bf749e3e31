#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/SaveCodec.h"
#include "catalogue/SaveFile.h"
#include "catalogue/SaveLimits.h"
#include "catalogue/SavedEntryRepair.h"
#include "platform/services/Random.h"
#include "savetransfer/SaveTransfer.h"
#include "savetransfer/TransferPath.h"
#include "support/ShowcaseSave.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Passed in wherever a time goes into a file name, so names such as save-20261224-123005.txt can
// be compared exactly.
const platform::CivilTime Noon{2026, 12, 24, 12, 30, 5};

// A file that can't be opened reads as an empty string, so a lost save also fails the comparisons
// with savedBytes.
std::string Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the bytes are on disk when this
// returns.
void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

class SaveTransferTest : public ::testing::Test {
protected:
    // The catalogue is loaded because an import checks its items against it. The save gets values
    // unlike the showcase's, so the old and the new one can't be mixed up.
    void SetUp() override {
        std::vector<std::string> errors;
        ASSERT_TRUE(CatalogueLoader::LoadFile(BRASKLIN_CONTENT_DIR "/catalogue.json", catalogue, errors));
        current.gold = 77;
        current.name = "Before";
        Write(SavePath(), EncodeSaveText(current));
        savedBytes = Bytes(SavePath());
    }

    fs::path SavePath() const { return dir / std::string(SaveFile::FileName); }
    SaveTransfer Transfer() const { return SaveTransfer(SavePath(), catalogue); }
    // Every file in the data folder, so a refusal can be shown to have added nothing either.
    std::vector<std::string> DataFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(dir.Path()))
            names.push_back(fs::relative(entry.path(), dir.Path()).string());
        // Directory iteration has no fixed order, so the names are sorted to make two listings
        // comparable.
        std::sort(names.begin(), names.end());
        return names;
    }

    testsupport::TempDir dir;
    CatalogueData catalogue;
    SaveData current;
    std::string savedBytes;
};

TEST_F(SaveTransferTest, AnExportImportsBackWholeAndTheReplacedSaveIsKeptBesideIt) {
    const SaveData showcase = testsupport::ShowcaseSave();
    const SaveTransfer transfer = Transfer();
    const fs::path target = transfer.DefaultExportPath(Noon);
    EXPECT_EQ(target, dir / "exports" / "save-20261224-123005.txt");
    const TransferOutcome exported = transfer.Export(showcase, target.string());
    ASSERT_TRUE(exported.Ok()) << exported.detail;
    // An export holds exactly the encoded text of the save passed in, which needn't be the one
    // stored on disk.
    EXPECT_EQ(Bytes(target), EncodeSaveText(showcase));
    EXPECT_EQ(transfer.ListExports(), std::vector<fs::path>{target});
    // Asking again for the same second gives a name ending in -2, because the first one is now
    // taken.
    EXPECT_EQ(transfer.DefaultExportPath(Noon), dir / "exports" / "save-20261224-123005-2.txt");

    const TransferOutcome imported = transfer.Import(target.string(), Noon);
    ASSERT_TRUE(imported.Ok()) << imported.detail;
    EXPECT_EQ(imported.imported, showcase);
    EXPECT_EQ(SaveFile(SavePath()).Read().data, showcase);
    EXPECT_EQ(imported.keptCopy, dir / "saves.quillmont.before-import-20261224-123005");
    // The kept copy must equal the old save byte for byte, not just decode to the same data.
    EXPECT_EQ(Bytes(imported.keptCopy), savedBytes);
}

// Two imports within one second: each keeps the save it replaces, and the player's own save is
// still there under the first name.
TEST_F(SaveTransferTest, ASecondImportInTheSameSecondKeepsItsCopyUnderANewName) {
    const SaveTransfer transfer = Transfer();
    SaveData first = current;
    first.name = "First";
    SaveData second = current;
    second.name = "Second";
    ASSERT_TRUE(transfer.Export(first, "first.txt").Ok());
    ASSERT_TRUE(transfer.Export(second, "second.txt").Ok());

    const TransferOutcome one = transfer.Import("first.txt", Noon);
    ASSERT_TRUE(one.Ok()) << one.detail;
    const TransferOutcome two = transfer.Import("second.txt", Noon);
    ASSERT_TRUE(two.Ok()) << two.detail;
    EXPECT_EQ(one.keptCopy, dir / "saves.quillmont.before-import-20261224-123005");
    EXPECT_EQ(two.keptCopy, dir / "saves.quillmont.before-import-20261224-123005-2");
    EXPECT_EQ(Bytes(one.keptCopy), savedBytes);
    EXPECT_EQ(SaveFile(two.keptCopy).Read().data, first);
    EXPECT_EQ(SaveFile(SavePath()).Read().data, second);
}

// Characters with a meaning in a shell are ordinary parts of a file name here. The imports all
// carry the same time, so they must succeed even if a kept copy named for that second is already
// there.
TEST_F(SaveTransferTest, ABareNameMeansAFileInTheExportsFolderAndNothingInItIsExpanded) {
    const SaveTransfer transfer = Transfer();
    for (const std::string name : {"mine.txt", "~", "$HOME", "a b;rm -rf x"}) {
        const TransferOutcome exported = transfer.Export(current, name);
        ASSERT_TRUE(exported.Ok()) << name << ": " << exported.detail;
        EXPECT_EQ(exported.path, dir / "exports" / name);
        EXPECT_TRUE(fs::is_regular_file(dir / "exports" / name)) << name;
        EXPECT_TRUE(transfer.Import(name, Noon).Ok()) << name;
    }
}

// The path field shows what the game suggests or the player picks; read back, it must name that file.
TEST(TransferPathTest, TheTextShownForAFileNamesItAgainEvenUnderARelativeDataFolder) {
    struct Case {
        fs::path exports;
        fs::path file;
        std::string shown;
    };
    const Case cases[] = {{"d/exports", "d/exports/save-1.txt", "save-1.txt"},
                          {"/home/p/data/exports", "/home/p/data/exports/mine.txt", "mine.txt"},
                          {"d/exports", "/tmp/elsewhere/mine.txt", "/tmp/elsewhere/mine.txt"},
                          {"d/exports", "d/exports/inner/mine.txt", fs::absolute("d/exports/inner/mine.txt")}};
    for (const Case& test : cases) {
        EXPECT_EQ(TypedPathFor(test.file, test.exports), test.shown) << test.file;
        EXPECT_EQ(fs::absolute(ResolveTypedPath(TypedPathFor(test.file, test.exports), test.exports)),
                  fs::absolute(test.file))
            << test.file;
    }
}

TEST_F(SaveTransferTest, AnExportNeverReplacesAFileNorWritesIntoAFolderThatIsNotThere) {
    const SaveTransfer transfer = Transfer();
    Write(dir / "precious.txt", "keep me");
    // A dangling link looks absent to a check that follows links, and opening it for writing would
    // create its target. The export has to treat the link itself as an existing file.
    ASSERT_EQ(::symlink((dir / "nowhere").c_str(), (dir / "dangling").c_str()), 0);
    struct Case {
        fs::path target;
        TransferProblem problem;
    };
    const Case cases[] = {
        {dir / "precious.txt", TransferProblem::AlreadyExists},
        {dir / "dangling", TransferProblem::AlreadyExists},
        {dir.Path(), TransferProblem::IsFolder},
        {dir / "missing" / "save.txt", TransferProblem::NoFolder},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(transfer.Export(current, c.target.string()).problem, c.problem) << c.target;
    }
    EXPECT_EQ(transfer.Export(current, "").problem, TransferProblem::EmptyPath);
    EXPECT_EQ(Bytes(dir / "precious.txt"), "keep me");
    // A missing folder is refused and not created, unlike the exports folder, which an export
    // makes when needed.
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

// Each of these must leave the save's bytes, and the data folder, exactly as they were.
TEST_F(SaveTransferTest, ADamagedImportChangesNothingAndSaysWhy) {
    // Each variant below changes one thing in a valid save, so the reported problem can come from
    // that change alone.
    SaveData good = testsupport::ShowcaseSave();
    const std::string goodText = EncodeSaveText(good);
    SaveData unknownItem = good;
    unknownItem.itemData[2].info.name = "Karambit \"Not In This Catalogue\"";
    SaveData unknownCase = good;
    unknownCase.itemData.push_back(ItemData{"No Such Case", {}, 0, {}, {}, 0, false});
    unknownCase.itemData.back().type = mainDBTypes::ItemType::Case;
    SaveData wrongKind = good;
    // Entry 3 is the sticker. Its name exists in the catalogue, so this case shows that the stated
    // type has to match as well.
    wrongKind.itemData[3].type = mainDBTypes::ItemType::Weapon;
    SaveData badSticker = good;
    badSticker.itemData[0].info.stickers[1] = "0/0";  // the first item of Fable is a rifle, not a sticker
    SaveData badAvatar = good;
    badAvatar.avatarID = 999;
    SaveData stickerInHand = good;
    stickerInHand.selectedWeapon = 3;  // the sticker

    fs::create_directories(dir / "exports");
    // Opening a pipe that nobody writes to would block, so an import has to look at the kind of
    // file before it reads.
    ASSERT_EQ(::mkfifo((dir / "exports" / "pipe").c_str(), 0600), 0);
    fs::create_directories(dir / "exports" / "folder");
    struct Case {
        std::string name;
        std::string bytes;  // empty: the file is made above, or not at all
        TransferProblem problem;
    };
    // The texts fail at successive stages: decoding the Base64, parsing the JSON, repairing values
    // such as negative gold, and finally finding the items in the catalogue. A save that could be
    // repaired is still refused on import.
    const Case cases[] = {
        {"truncated", goodText.substr(0, goodText.size() / 2), TransferProblem::Unreadable},
        {"not base64", "this is not a save", TransferProblem::Unreadable},
        {"empty", "", TransferProblem::Unreadable},
        {"bad json", EncodeBase64("{\"gold\":1,"), TransferProblem::Unreadable},
        {"repaired", EncodeBase64(R"({"gold":-5})"), TransferProblem::DamagedRecords},
        {"unknown item", EncodeSaveText(unknownItem), TransferProblem::UnknownItems},
        {"unknown case", EncodeSaveText(unknownCase), TransferProblem::UnknownItems},
        {"wrong kind", EncodeSaveText(wrongKind), TransferProblem::UnknownItems},
        {"bad sticker", EncodeSaveText(badSticker), TransferProblem::UnknownItems},
        {"bad avatar", EncodeSaveText(badAvatar), TransferProblem::UnknownItems},
        {"sticker in hand", EncodeSaveText(stickerInHand), TransferProblem::UnknownItems},
        {"pipe", "", TransferProblem::NotAFile},
        {"folder", "", TransferProblem::IsFolder},
        {"absent", "", TransferProblem::NotFound},
    };
    for (const Case& c : cases) {
        // The case named "empty" has no bytes but does need a file; the other cases without bytes
        // are made above or must be absent.
        if (!c.bytes.empty() || c.name == "empty") Write(dir / "exports" / c.name, c.bytes);
    }
    // The listing is taken after the test's own files are in place, so a difference later can only
    // come from Inspect or Import.
    const std::vector<std::string> before = DataFiles();
    const SaveTransfer transfer = Transfer();
    for (const Case& c : cases) {
        // Inspect must foresee the same problem that Import then reports.
        EXPECT_EQ(transfer.Inspect(c.name).problem, c.problem) << c.name;
        const TransferOutcome outcome = transfer.Import(c.name, Noon);
        EXPECT_EQ(outcome.problem, c.problem) << c.name << ": " << outcome.detail;
        EXPECT_TRUE(outcome.keptCopy.empty()) << c.name;
        EXPECT_EQ(Bytes(SavePath()), savedBytes) << c.name;
    }
    EXPECT_EQ(transfer.Import("", Noon).problem, TransferProblem::EmptyPath);
    EXPECT_EQ(DataFiles(), before);
}

// What the game's start keeps, after its repairs, an export carries and an import takes back: the
// load and the import hold a save to one rule. Each damaged save here loads with its repairs noted,
// and its export then imports whole.
TEST_F(SaveTransferTest, WhatTheStartKeepsAfterItsRepairsExportsAndImportsBack) {
    const SaveData good = testsupport::ShowcaseSave();
    SaveData knifeAsWeapon = good;
    knifeAsWeapon.itemData[2].type = mainDBTypes::ItemType::Weapon;
    knifeAsWeapon.selectedWeapon = 2;
    SaveData unknownItem = good;
    unknownItem.itemData[2].info.name = "Karambit \"Not In This Catalogue\"";
    unknownItem.itemData[2].price = 0;
    SaveData badSticker = good;
    badSticker.itemData[0].info.stickers[1] = "0/0";
    SaveData badAvatar = good;
    badAvatar.avatarID = 999;
    SaveData unknownCase = good;
    unknownCase.itemData.push_back(ItemData{"No Such Case", {}, 0, {}, {}, 0, false});
    unknownCase.itemData.back().type = mainDBTypes::ItemType::Case;
    const std::pair<const char*, SaveData> cases[] = {
        {"a knife saved as a weapon", knifeAsWeapon},        {"an item the catalogue does not know", unknownItem},
        {"a sticker slot naming a rifle", badSticker},       {"an avatar that does not exist", badAvatar},
        {"a case the catalogue does not know", unknownCase},
    };
    const SaveTransfer transfer = Transfer();
    fs::create_directories(transfer.ExportsFolder());
    for (const auto& [what, damaged] : cases) {
        SCOPED_TRACE(what);
        const std::string file = std::string("damaged-") + std::to_string(&damaged - &cases[0].second) + ".txt";
        Write(dir / "exports" / file, EncodeSaveText(damaged));
        EXPECT_EQ(transfer.Inspect(file).problem, TransferProblem::UnknownItems) << "not what the game writes";

        SaveData loaded = SaveFile(dir / "exports" / file).Read().data;
        platform::Random draws(5);
        EXPECT_FALSE(RepairAgainstCatalogue(loaded, catalogue, draws).empty()) << "the start notes its repairs";
        const std::string exported = std::string("exported-") + file;
        ASSERT_TRUE(transfer.Export(loaded, exported).Ok());
        const TransferOutcome imported = transfer.Import(exported, Noon);
        ASSERT_TRUE(imported.Ok()) << imported.detail;
        EXPECT_EQ(imported.imported, loaded);
    }
    // The unknown item is kept, as a weapon at price 0.
    SaveData loaded = unknownItem;
    platform::Random draws(5);
    RepairAgainstCatalogue(loaded, catalogue, draws);
    EXPECT_EQ(loaded.itemData.size(), good.itemData.size());
    EXPECT_EQ(loaded.itemData[2].type, mainDBTypes::ItemType::Weapon);
    EXPECT_EQ(loaded.itemData[2].price, 0);
    EXPECT_EQ(knifeAsWeapon.selectedWeapon, 2);
}

// A file far beyond any save is refused by its size, before a byte of it is read.
TEST_F(SaveTransferTest, AHugeImportIsRefusedUnread) {
    const fs::path huge = dir / "huge.txt";
    {
        // The inner block closes the stream, so its buffered bytes are written before the file is
        // resized.
        std::ofstream out(huge, std::ios::binary);
        out << EncodeSaveText(current);
    }
    // One byte above the limit is the smallest size to be refused. The file still begins with a
    // valid save, and the answer must be TooLarge and not Unreadable.
    fs::resize_file(huge, SaveLimits::MaxFileBytes + 1);  // sparse: costs no disk
    EXPECT_EQ(Transfer().Import(huge.string(), Noon).problem, TransferProblem::TooLarge);
    EXPECT_EQ(Bytes(SavePath()), savedBytes);
}

// With nothing to replace, an import still succeeds and reports an empty keptCopy. The export
// before it doesn't need a stored save either.
TEST_F(SaveTransferTest, AnImportWithNoSaveYetKeepsNoCopyAndWritesTheSave) {
    fs::remove(SavePath());
    const SaveTransfer transfer = Transfer();
    ASSERT_TRUE(transfer.Export(testsupport::ShowcaseSave(), "a.txt").Ok());
    const TransferOutcome imported = transfer.Import("a.txt", Noon);
    ASSERT_TRUE(imported.Ok()) << imported.detail;
    EXPECT_TRUE(imported.keptCopy.empty());
    EXPECT_EQ(SaveFile(SavePath()).Read().data, testsupport::ShowcaseSave());
}

TEST_F(SaveTransferTest, ThePickerListsOnlyFilesLatestWrittenFirst) {
    const SaveTransfer transfer = Transfer();
    ASSERT_TRUE(transfer.Export(current, "older.txt").Ok());
    ASSERT_TRUE(transfer.Export(current, "newer.txt").Ok());
    fs::last_write_time(transfer.ExportsFolder() / "older.txt",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::create_directories(transfer.ExportsFolder() / "sub");
    // What a kill mid-export leaves: a whole save, but under its temporary name.
    Write(transfer.ExportsFolder() / "cut.txt.tmp-a1B2c3", EncodeSaveText(current));
    const std::vector<fs::path> listed = transfer.ListExports();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].filename(), "newer.txt");
    EXPECT_EQ(listed[1].filename(), "older.txt");
}

}  // namespace
