#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "SaveSamples.h"
#include "catalogue/SaveFile.h"
#include "catalogue/SaveLimits.h"
#include "platform/services/Files.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

struct SaveFileTest : ::testing::Test {
    // Each member is built from the one before it, so this order has to stay.
    testsupport::TempDir folder;
    fs::path path = folder / "saves.quillmont";
    SaveFile file{path};

    // The hook is static and outlives the test, while the one set further down refers to local
    // variables of its test.
    void TearDown() override { platform::Files::SetBeforeRenameHook({}); }
};

TEST_F(SaveFileTest, AMissingFileIsAFirstStart) {
    const LoadResult result = file.Load();
    EXPECT_EQ(result.status, LoadStatus::Missing);
    EXPECT_EQ(result.data, SaveData{});
    // Nothing was there to lose, so the save goes ahead and leaves no kept copy.
    ASSERT_TRUE(file.Save(result.data));
    EXPECT_EQ(ReadText(path), EncodeSaveText(SaveData{}));
    EXPECT_FALSE(fs::exists(file.KeptCopyPath()));
}

TEST_F(SaveFileTest, ASavedRecordLoadsBackAcrossManyReadChunks) {
    SaveData data = savesamples::RichSave();
    // Repeats one item until the file passes 256 KiB, so that it takes several reads to load.
    for (int i = 0; i < 3000; ++i) data.itemData.push_back(data.itemData[1]);
    ASSERT_TRUE(file.Save(data));
    ASSERT_GT(fs::file_size(path), 4 * 64 * 1024u);
    const LoadResult result = SaveFile(path).Load();
    EXPECT_EQ(result.status, LoadStatus::Loaded);
    EXPECT_EQ(result.data, data);
}

TEST_F(SaveFileTest, BlanksAnEditorOrACopyAddedStillLoad) {
    const SaveData data = savesamples::RichSave();
    const std::string text = EncodeSaveText(data);
    // Blanks are skipped wherever they stand, even after the 40th character, but a foreign
    // character makes the file unreadable both inside the text and after its end.
    const std::pair<std::string, LoadStatus> files[] = {
        {text + "\n", LoadStatus::Loaded},
        {text + "\r\n", LoadStatus::Loaded},
        {" " + text.substr(0, 40) + "\n" + text.substr(40) + "\t", LoadStatus::Loaded},
        {text + "\n!", LoadStatus::Unreadable},
        {text.substr(0, 41) + "." + text.substr(41), LoadStatus::Unreadable},
    };
    for (const auto& [written, status] : files) {
        WriteText(path, written);
        const LoadResult result = SaveFile(path).Load();
        EXPECT_EQ(result.status, status) << written.substr(0, 60);
        if (status == LoadStatus::Loaded) {
            EXPECT_EQ(result.data, data);
        }
    }
    ASSERT_TRUE(file.Save(data));
    EXPECT_EQ(ReadText(path), text) << "written without line breaks";
}

TEST_F(SaveFileTest, AnUnreadableFileIsCopiedAsideOnceBeforeTheFirstSave) {
    WriteText(path, "garbage that is not a save");
    EXPECT_EQ(file.Load().status, LoadStatus::Unreadable);
    EXPECT_EQ(ReadText(path), "garbage that is not a save") << "loading changes nothing";

    SaveData data;
    data.gold = 5;
    ASSERT_TRUE(file.Save(data));
    EXPECT_EQ(ReadText(file.KeptCopyPath()), "garbage that is not a save");
    EXPECT_EQ(ReadText(path), EncodeSaveText(data));

    // Overwriting the kept copy makes a second copying visible: the next save would replace the
    // marker, by then with a good save instead of the damaged original.
    WriteText(file.KeptCopyPath(), "marker");
    ASSERT_TRUE(file.Save(data));
    EXPECT_EQ(ReadText(file.KeptCopyPath()), "marker") << "only the first save copies";
}

TEST_F(SaveFileTest, ARepairedFileIsCopiedAsideToo) {
    // A gold of -3 and a collection of 77 are readable but out of range, so loading corrects them.
    // That alters what the player had, which is why the original text is kept just as for an
    // unreadable file.
    const std::string repaired = EncodeBase64(R"({"gold":-3,"itemData":[{"info":{"name":"A","collection":77}}]})");
    WriteText(path, repaired);
    EXPECT_EQ(file.Load().status, LoadStatus::Repaired);
    ASSERT_TRUE(file.Save(SaveData{}));
    EXPECT_EQ(ReadText(file.KeptCopyPath()), repaired);
}

TEST_F(SaveFileTest, TheNewestDamagedFileReplacesAnOlderCopy) {
    WriteText(file.KeptCopyPath(), "older damage");
    WriteText(path, "newer damage");
    // This Load is what tells the object that the file is damaged; its result is not needed here.
    file.Load();
    ASSERT_TRUE(file.Save(SaveData{}));
    EXPECT_EQ(ReadText(file.KeptCopyPath()), "newer damage");
}

TEST_F(SaveFileTest, AGoodFileIsReplacedWithoutACopy) {
    ASSERT_TRUE(file.Save(savesamples::RichSave()));
    EXPECT_EQ(SaveFile(path).Load().status, LoadStatus::Loaded);
    SaveFile again(path);
    // Save is called on an object that has loaded the file and found it good, so the missing copy
    // follows from the status and not from a skipped load.
    again.Load();
    ASSERT_TRUE(again.Save(SaveData{}));
    EXPECT_FALSE(fs::exists(again.KeptCopyPath()));
}

TEST_F(SaveFileTest, ADamagedFileThatCannotBeCopiedIsNotReplaced) {
    WriteText(path, "damaged");
    fs::create_directory(file.KeptCopyPath());  // the copy cannot be renamed over a folder
    file.Load();
    // Replacing the file now would destroy the one remaining original, so Save has to report
    // failure and leave it alone.
    EXPECT_FALSE(file.Save(SaveData{}));
    EXPECT_EQ(ReadText(path), "damaged");
}

TEST_F(SaveFileTest, AFolderOrAHugeFileIsUnreadable) {
    fs::create_directory(path);
    EXPECT_EQ(file.Load().status, LoadStatus::Unreadable);
    // A file cannot be renamed over a folder, so saving fails too. The folder is then removed to
    // free the path for the second half.
    EXPECT_FALSE(file.Save(SaveData{}));
    fs::remove(path);

    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(descriptor, 0);
    // Four bytes over the limit are enough to be refused. The exact problem text below shows that
    // the size was the reason and not the zero bytes inside.
    ASSERT_EQ(::ftruncate(descriptor, off_t(SaveLimits::MaxFileBytes) + 4), 0);  // sparse: costs no disk
    ::close(descriptor);
    const LoadResult result = SaveFile(path).Load();
    EXPECT_EQ(result.status, LoadStatus::Unreadable);
    EXPECT_EQ(result.problems, (std::vector<std::string>{"it is far larger than any save"}));
}

TEST_F(SaveFileTest, TheOldFileStaysWholeUntilTheNewOneIsComplete) {
    const SaveData before = savesamples::RichSave();
    ASSERT_TRUE(file.Save(before));
    SaveData after = before;
    after.gold = 99;
    // The new record is much longer than the old one, so a partly written file could not pass for
    // either.
    after.itemData.resize(2000, before.itemData[1]);
    int renames = 0;
    // Runs when the new text is complete under its temporary name but the real name still leads to
    // the old file. At that moment both must be whole, so that an interruption on either side of
    // the rename leaves a usable save.
    platform::Files::SetBeforeRenameHook([&](const fs::path& temporary) {
        ++renames;
        // A rename replaces the target in one step only within one file system, so the temporary
        // file has to be in the same folder.
        EXPECT_EQ(temporary.parent_path(), folder.Path());
        EXPECT_EQ(ReadText(path), EncodeSaveText(before));
        EXPECT_EQ(ReadText(temporary), EncodeSaveText(after));
    });
    ASSERT_TRUE(file.Save(after));
    EXPECT_EQ(renames, 1);
    EXPECT_EQ(ReadText(path), EncodeSaveText(after));
    size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder.Path())) ++files;
    EXPECT_EQ(files, 1u) << "no temporary file left behind";
}

}  // namespace

// Opening a FIFO for reading blocks until a writer appears; start-up must not wait for one.
TEST_F(SaveFileTest, AFifoInPlaceOfTheFileIsUnreadableWithoutBlocking) {
    // No writer ever opens this FIFO, so a plain blocking open would wait forever.
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // The load runs in a child process. If it blocks, the alarm kills the child after 10 seconds
    // and the test fails instead of hanging the whole run. _exit passes the result on without
    // running the exit handlers inherited from the parent.
    EXPECT_EXIT(
        {
            ::alarm(10);
            _exit(file.Load().status == LoadStatus::Unreadable ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A junk file of hundreds of megabytes used to be read whole into memory to copy it aside.
TEST_F(SaveFileTest, AHugeJunkFileIsSetAsideWithoutBeingRead) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(descriptor, 0);
    // Twice the limit, so Load refuses it by size and Save has to set aside a file that it would
    // not read.
    const off_t size = off_t(SaveLimits::MaxFileBytes) * 2;
    ASSERT_EQ(::ftruncate(descriptor, size), 0);  // sparse: costs no disk
    ::close(descriptor);
    struct stat original {};
    ASSERT_EQ(::stat(path.c_str(), &original), 0);
    EXPECT_EQ(file.Load().status, LoadStatus::Unreadable);
    ASSERT_TRUE(file.Save(SaveData{}));
    struct stat kept {};
    ASSERT_EQ(::stat(file.KeptCopyPath().c_str(), &kept), 0);
    // An equal inode number proves that both names led to the same file, because a copy would have
    // received a new one.
    EXPECT_EQ(kept.st_ino, original.st_ino) << "the file itself is kept, not a copy read through memory";
    EXPECT_EQ(kept.st_size, size);
    // The path now holds the newly written record, separate from the junk file that was kept.
    EXPECT_EQ(SaveFile(path).Load().status, LoadStatus::Loaded);
    // Setting the file aside and writing the new one may both use temporary names, and neither may
    // leave one behind.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find(".tmp-"), std::string::npos) << entry.path();
}

namespace {

ItemData OwnedCase(const std::string& name) {
    ItemData entry(name, mainDBTypes::Collection_::Fable, 0, {}, {}, 0, false);
    entry.type = mainDBTypes::ItemType::Case;
    return entry;
}

// Every save the game writes must read back: one purchase below the reader's cap saves and loads
// whole; the purchase past it is not written, says what to do, and leaves the last save in place.
TEST_F(SaveFileTest, ASaveAtTheReadersCapLoadsWholeAndOnePastItIsNotWritten) {
    SaveData data;
    for (int i = 0; i < 3; ++i) data.itemData.push_back(OwnedCase("Fable Case"));
    const size_t oneCase = [&] {
        SaveData more = data;
        more.itemData.push_back(OwnedCase("Fable Case"));
        return EncodeSaveText(more).size() - EncodeSaveText(data).size();
    }();
    // A long player name brings the save close to the cap without millions of entries.
    data.name.assign(SaveLimits::MaxFileBytes / 2, 'n');
    const size_t room = SaveLimits::MaxFileBytes - oneCase - EncodeSaveText(data).size();
    data.name.append(room / 4 * 3, 'n');
    ASSERT_LE(EncodeSaveText(data).size() + oneCase, SaveLimits::MaxFileBytes);
    ASSERT_GT(EncodeSaveText(data).size() + 3 * oneCase, SaveLimits::MaxFileBytes);

    data.itemData.push_back(OwnedCase("Fable Case"));  // the purchase that still fits
    ASSERT_TRUE(file.Save(data)) << file.LastFailure();
    const LoadResult reloaded = SaveFile(path).Load();
    ASSERT_EQ(reloaded.status, LoadStatus::Loaded);
    EXPECT_EQ(reloaded.data.itemData.size(), 4u);
    EXPECT_TRUE(reloaded.data == data);

    const std::string before = ReadText(path);
    SaveData past = data;
    for (int i = 0; i < 3; ++i) past.itemData.push_back(OwnedCase("Fable Case"));
    EXPECT_FALSE(file.Save(past));
    EXPECT_NE(file.LastFailure().find("sell or open"), std::string::npos) << file.LastFailure();
    EXPECT_TRUE(ReadText(path) == before);
    EXPECT_EQ(SaveFile(path).Load().data.itemData.size(), 4u);
}

}  // namespace
