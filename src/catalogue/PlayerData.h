#pragma once
// The player's persistent state for the whole run: owns the one SaveData record, loads it from the
// save file when created and writes it back when the application pauses or quits: the record's
// JSON is taken as a snapshot there and then, and written by the save's writer thread, so the
// pause never waits for the disk; quitting waits for it. A save that would write what the last
// one wrote writes nothing. Balances change
// only through Gold and Coin, which floor at 0 and raise OnCurrencyValueChanged on every assignment.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/SaveData.h"
#include "catalogue/SaveWriter.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class Files;
}

class PlayerData : public platform::ComponentOf<PlayerData>, public platform::SingleInstance<PlayerData> {
public:
    using ItemData = ::ItemData;
    using CurrencyEvent = platform::Event<double, mainDBTypes::Currency>;
    using ChangeCurrencyValue = CurrencyEvent::Handler;

    // `::SaveData` because the member function SaveData() hides the record's name in this class.
    ::SaveData saveData;
    std::string path;
    // Raised with the value as assigned (before the floor) and the currency it was assigned to.
    CurrencyEvent OnCurrencyValueChanged;
    // Raised when the game pauses or quits, just before the save is written: what is under way (a
    // running spin) settles now, so the save and the history hold it once and whole.
    platform::Event<> OnSettleBeforeSave;
    // Wired by the scene: the save file lives in its data folder.
    const platform::Files* files = nullptr;

    double Gold() const { return saveData.gold; }
    void SetGold(double value);
    double Coin() const { return saveData.coin; }
    void SetCoin(double value);
    // Coin for Coin, Gold for any other value.
    double GetCurrency(mainDBTypes::Currency currency) const;

    // Whether `count` more inventory entries still fit in one save (SaveLimits::MaxEntries). When
    // they do not, OnSaveFull is raised so the player is told, and the caller adds nothing and
    // charges nothing: refused here, the purchase costs nothing; let through, the save would not
    // be written and everything since the last one would be lost at the next start.
    bool AdmitEntries(size_t count);
    platform::Event<> OnSaveFull;

    // Replaces saveData by the file's record when the file exists and can be read.
    void LoadData();
    // Takes the snapshot and hands it to the writer; the file is written soon after.
    void SaveData();
    // Returns once every save asked for so far is written, its outcome collected.
    void WaitForSaves();
    // Whether the latest save written failed, and why. OnSaveFailed is raised (on the main thread,
    // at the frame after the writer met it) at the first failure of the run only: the player is
    // told once that progress is not being kept.
    bool LastSaveFailed() const { return !saveFailure.empty(); }
    const std::string& SaveFailure() const { return saveFailure; }
    platform::Event<const std::string&> OnSaveFailed;
    // The save file was replaced from outside this run (an import): nothing of this run may be
    // written over it, so every later SaveData() writes nothing, until the game is started again.
    void HoldSavesUntilRestart() { savesHeld = true; }
    // For a build without pause notifications: saves every 3 seconds while the component lives.
    platform::Routine SaveDataWebGL();

    void OnCreate() override;
    void OnFrame() override;
    void OnPause(bool paused) override;
    void OnQuit() override;

private:
    void SetBalance(double& balance, double value, mainDBTypes::Currency currency);
    SaveWriter& Writer();
    void CollectOutcome();

    // Shared by a copy of the component: one file has one writer.
    std::shared_ptr<SaveWriter> writer;
    uint64_t outcomesSeen = 0;
    // Keeps the entries' text between snapshots: the pause of a large inventory's save costs little
    // more than copying it.
    SaveJsonCache saveJson;
    // The snapshot last handed over, by its hash, while it has not failed.
    std::optional<size_t> lastHanded;
    std::string saveFailure;
    bool toldOfSaveFailure = false;
    bool savesHeld = false;
};
