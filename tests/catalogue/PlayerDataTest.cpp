#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/PlayerData.h"
#include "catalogue/SaveLimits.h"
#include "platform/core/Scene.h"
#include "platform/services/Files.h"
#include "support/TempDir.h"
#include "support/WatchedDisk.h"

namespace {

namespace fs = std::filesystem;
using Currency = mainDBTypes::Currency;

struct Change {
    double value;
    Currency currency;
    bool operator==(const Change&) const = default;
};

struct PlayerDataTest : ::testing::Test {
    // The order of these members matters. files and savePath are built from folder, and since
    // destruction runs backwards, the scene and its components go before the Files object they
    // point to and before the folder.
    testsupport::TempDir folder;
    platform::Files files{folder.Path(), folder.Path()};
    fs::path savePath = folder / "saves.quillmont";
    platform::Scene scene;
    int writes = 0;

    PlayerDataTest() {
        // The hook is static and captures this, so the destructor has to clear it, or a later test
        // would count into a fixture that no longer exists.
        platform::Files::SetBeforeRenameHook([this](const fs::path&) { ++writes; });
    }
    ~PlayerDataTest() override { platform::Files::SetBeforeRenameHook({}); }

    PlayerData& LoadScene() {
        PlayerData& player = scene.CreateObject("PlayerData").AddComponent<PlayerData>();
        // Must be set before scene.Load(), during which the component finds and reads its save.
        player.files = &files;
        scene.Load();
        return player;
    }

    void WriteSaveJson(const std::string& json) { std::ofstream(savePath, std::ios::binary) << EncodeBase64(json); }
};

TEST_F(PlayerDataTest, CreationRegistersAndLoadsTheSaveFile) {
    WriteSaveJson(R"({"gold":12.5,"qtySpins":[1,2,3],"itemData":[{"info":{"name":"AKR \"Ёж\"","collection":4}}]})");
    PlayerData& player = LoadScene();
    EXPECT_EQ(PlayerData::instance, &player);
    EXPECT_EQ(fs::path(player.path), savePath);
    EXPECT_EQ(player.Gold(), 12.5);
    // The file holds three spin counts and the record comes back with four, the missing one filled
    // with 0.
    EXPECT_EQ(player.saveData.qtySpins, (std::vector<int32_t>{1, 2, 3, 0}));
    ASSERT_EQ(player.saveData.itemData.size(), 1u);
    EXPECT_EQ(player.saveData.itemData[0].info.name, "AKR \"Ёж\"");
}

TEST_F(PlayerDataTest, AnUnreadableFileLeavesANewRecord) {
    std::ofstream(savePath) << "not a save";
    PlayerData& player = LoadScene();
    EXPECT_EQ(player.saveData, SaveData{});
}

TEST_F(PlayerDataTest, BalancesFloorAtZeroAndAnnounceTheValueAsAssigned) {
    PlayerData& player = LoadScene();
    std::vector<Change> changes;
    auto subscription = player.OnCurrencyValueChanged.Subscribe([&](double value, Currency currency) {
        changes.push_back({value, currency});
    });
    player.SetGold(-5);
    EXPECT_EQ(player.Gold(), 0);
    player.SetCoin(7.25);
    player.SetCoin(player.Coin());
    player.SetGold(player.Gold() + 100);
    EXPECT_EQ(changes,
              (std::vector<Change>{
                  {-5, Currency::Gold}, {7.25, Currency::Coin}, {7.25, Currency::Coin}, {100, Currency::Gold}}));
    EXPECT_EQ(player.saveData.gold, 100);
    EXPECT_EQ(player.saveData.coin, 7.25);
}

TEST_F(PlayerDataTest, BalancesStayInTheRangeASaveKeeps) {
    PlayerData& player = LoadScene();
    // NaN fails every ordinary comparison, so a plain lower and upper bound could let it through;
    // it has to end as 0, and infinity as the upper limit.
    player.SetGold(std::nan(""));
    EXPECT_EQ(player.Gold(), 0);
    player.SetCoin(INFINITY);
    EXPECT_EQ(player.Coin(), SaveLimits::MaxMoney);
}

TEST_F(PlayerDataTest, GetCurrencyReadsCoinOnlyForCoin) {
    PlayerData& player = LoadScene();
    player.SetGold(3);
    player.SetCoin(4);
    EXPECT_EQ(player.GetCurrency(Currency::Gold), 3);
    EXPECT_EQ(player.GetCurrency(Currency::Coin), 4);
    // A value that is not Coin reads the gold balance, here 3.
    EXPECT_EQ(player.GetCurrency(Currency(7)), 3);
}

TEST_F(PlayerDataTest, EveryPauseAfterAChangeSavesAndResumingDoesNot) {
    PlayerData& player = LoadScene();
    player.SetGold(42);
    scene.Pause(true);
    player.WaitForSaves();
    EXPECT_EQ(writes, 1);
    scene.Pause(false);
    player.WaitForSaves();
    EXPECT_EQ(writes, 1);
    scene.Pause(true);
    player.WaitForSaves();
    EXPECT_EQ(writes, 1) << "nothing changed since the last pause";
    scene.Pause(false);
    player.SetGold(43);
    scene.Pause(true);
    player.WaitForSaves();
    EXPECT_EQ(writes, 2);
    const LoadResult saved = SaveFile(savePath).Load();
    EXPECT_EQ(saved.status, LoadStatus::Loaded);
    EXPECT_EQ(saved.data.gold, 43);
}

TEST_F(PlayerDataTest, QuittingSaves) {
    PlayerData& player = LoadScene();
    player.saveData.clicks = 9;
    scene.Quit();
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(SaveFile(savePath).Load().data.clicks, 9);
}

TEST_F(PlayerDataTest, AfterAnImportNeitherPauseNorQuitWritesOverTheSaveFile) {
    PlayerData& player = LoadScene();
    player.saveData.clicks = 9;
    // From here on the file belongs to the import, and a save of the old record would undo it. A
    // save held back in this way does not count as a failed one.
    player.HoldSavesUntilRestart();
    scene.Pause(true);
    scene.Quit();
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(fs::exists(savePath));
    EXPECT_FALSE(player.LastSaveFailed());
}

TEST_F(PlayerDataTest, TheBrowserRoutineSavesEveryThreeSecondsWhatChanged) {
    PlayerData& player = LoadScene();
    player.StartRoutine(player.SaveDataWebGL());
    for (int frame = 0; frame < 60 * 7; ++frame) {
        player.saveData.clicks = frame;
        scene.Frame(1.0 / 60);
    }
    player.WaitForSaves();
    EXPECT_EQ(writes, 2);
}

TEST_F(PlayerDataTest, ADestroyedPlayerDataIsNoLongerTheInstance) {
    PlayerData& player = LoadScene();
    scene.Destroy(player);
    // The instance is checked after one more frame, so the test does not demand that Destroy takes
    // effect at once.
    scene.Frame(1.0 / 60);
    EXPECT_EQ(PlayerData::instance, nullptr);
}

TEST_F(PlayerDataTest, QuittingRightAfterAPauseWritesNothingMoreUnlessSomethingChanged) {
    PlayerData& player = LoadScene();
    player.saveData.clicks = 9;
    scene.Pause(true);
    scene.Quit();
    EXPECT_EQ(writes, 1);
    player.saveData.clicks = 10;
    scene.Quit();
    EXPECT_EQ(writes, 2);
    EXPECT_EQ(SaveFile(savePath).Load().data.clicks, 10);
}

// The pause hands over a snapshot: what changes after it is not in that save, and the disk is
// waited for on the writer's thread only.
TEST_F(PlayerDataTest, ThePauseSavesASnapshotWithoutWaitingForTheDisk) {
    testsupport::WatchedDisk disk(std::chrono::milliseconds(20));
    PlayerData& player = LoadScene();
    player.SetGold(42);
    scene.Pause(true);
    player.SetGold(7);
    EXPECT_EQ(disk.SyncsOn(std::this_thread::get_id()), 0);
    player.WaitForSaves();
    EXPECT_GT(disk.AllSyncs(), 0);
    EXPECT_EQ(SaveFile(savePath).Load().data.gold, 42);
}

TEST_F(PlayerDataTest, AFailedSaveIsToldOnceOnTheMainThread) {
    PlayerData& player = LoadScene();
    fs::create_directory(savePath);  // a folder where the file belongs: the rename fails
    std::vector<std::string> told;
    const platform::Subscription heard =
        player.OnSaveFailed.Subscribe([&told](const std::string& why) { told.push_back(why); });
    player.SetGold(1);
    scene.Pause(true);
    player.WaitForSaves();
    EXPECT_TRUE(player.LastSaveFailed());
    ASSERT_EQ(told.size(), 1u);
    scene.Pause(false);
    scene.Pause(true);  // unchanged, but what failed is tried again
    player.WaitForSaves();
    EXPECT_EQ(told.size(), 1u);
    fs::remove(savePath);
    scene.Pause(false);
    scene.Pause(true);
    player.WaitForSaves();
    EXPECT_FALSE(player.LastSaveFailed());
    EXPECT_EQ(SaveFile(savePath).Load().data.gold, 1);
}

}  // namespace
