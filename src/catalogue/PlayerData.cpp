#include "catalogue/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "catalogue/SaveLimits.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"

void PlayerData::SetGold(double value) { SetBalance(saveData.gold, value, mainDBTypes::Currency::Gold); }

void PlayerData::SetCoin(double value) { SetBalance(saveData.coin, value, mainDBTypes::Currency::Coin); }

// NaN, which a plain "larger of v and 0" would store, and values beyond what a save keeps are
// held to the same range the save reader enforces.
void PlayerData::SetBalance(double& balance, double value, mainDBTypes::Currency currency) {
    balance = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, SaveLimits::MaxMoney);
    if (OnCurrencyValueChanged.HasSubscribers()) OnCurrencyValueChanged.Raise(value, currency);
}

double PlayerData::GetCurrency(mainDBTypes::Currency currency) const {
    return currency == mainDBTypes::Currency::Coin ? saveData.coin : saveData.gold;
}

SaveFile& PlayerData::File() {
    if (saveFile.Path() != path) saveFile = SaveFile(path);
    return saveFile;
}

void PlayerData::LoadData() {
    LoadResult loaded = File().Load();
    if (loaded.status == LoadStatus::Loaded || loaded.status == LoadStatus::Repaired) saveData = std::move(loaded.data);
}

void PlayerData::SaveData() {
    if (savesHeld) return;
    if (File().Save(saveData)) {
        saveFailure.clear();
        return;
    }
    saveFailure = File().LastFailure().empty() ? "the save file could not be written" : File().LastFailure();
    platform::Log::Error("Progress is not being saved to " + path + ": " + saveFailure);
    if (!std::exchange(toldOfSaveFailure, true)) OnSaveFailed.Raise(saveFailure);
}

platform::Routine PlayerData::SaveDataWebGL() {
    for (;;) {
        co_await platform::WaitSeconds{3};
        SaveData();
    }
}

void PlayerData::OnCreate() {
    ClaimInstance();
    const std::string fileName(SaveFile::FileName);
    if (files) {
        path = files->DataPath(fileName).string();
    } else {
        platform::Log::Error("PlayerData has no data folder wired; the save file goes to the working folder");
        path = fileName;
    }
    // The reader already lengthens an old file's three spin counters to four.
    LoadData();
}

void PlayerData::OnPause(bool paused) {
    if (!paused) return;
    OnSettleBeforeSave.Raise();
    SaveData();
}

void PlayerData::OnQuit() {
    OnSettleBeforeSave.Raise();
    SaveData();
}
