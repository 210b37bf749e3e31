#include "catalogue/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "catalogue/SaveLimits.h"
#include "platform/core/Log.h"
#include "platform/services/Files.h"

void PlayerData::SetGold(double value) { SetBalance(saveData.gold, value, mainDBTypes::Currency::Gold); }

void PlayerData::SetCoin(double value) { SetBalance(saveData.coin, value, mainDBTypes::Currency::Coin); }

// NaN, which a plain "larger of v and 0" would store, and values beyond what a save keeps are
// held to the same range the save reader enforces.
void PlayerData::SetBalance(double& balance, double value, mainDBTypes::Currency currency) {
    // NaN is tested first because clamp only compares and would pass it through unchanged.
    // Infinity becomes MaxMoney.
    balance = std::isnan(value) ? 0.0 : std::clamp(value, 0.0, SaveLimits::MaxMoney);
    if (OnCurrencyValueChanged.HasSubscribers()) OnCurrencyValueChanged.Raise(value, currency);
}

double PlayerData::GetCurrency(mainDBTypes::Currency currency) const {
    return currency == mainDBTypes::Currency::Coin ? saveData.coin : saveData.gold;
}

bool PlayerData::AdmitEntries(size_t count) {
    if (SaveLimits::HasRoomFor(saveData.itemData.size(), count)) return true;
    platform::Log::Info("The inventory holds " + std::to_string(saveData.itemData.size()) + " entries; " +
                        std::to_string(count) + " more would not fit in the save, so nothing was added");
    OnSaveFull.Raise();
    return false;
}

SaveWriter& PlayerData::Writer() {
    if (!writer || writer->Path() != path) {
        writer = std::make_shared<SaveWriter>(path);
        outcomesSeen = 0;
        lastHanded.reset();
    }
    return *writer;
}

void PlayerData::LoadData() {
    LoadResult loaded = Writer().Load();
    lastHanded.reset();
    if (loaded.status == LoadStatus::Loaded || loaded.status == LoadStatus::Repaired) saveData = std::move(loaded.data);
}

void PlayerData::SaveData() {
    if (savesHeld) return;
    SaveWriter& target = Writer();
    CollectOutcome();
    std::string json = saveJson.Json(saveData);
    const size_t hash = std::hash<std::string_view>{}(json);
    if (lastHanded == hash) return;
    lastHanded = hash;
    target.Write(std::move(json));
}

void PlayerData::WaitForSaves() {
    if (!writer) return;
    writer->WaitIdle();
    CollectOutcome();
}

void PlayerData::CollectOutcome() {
    if (!writer) return;
    const SaveOutcome outcome = writer->Outcome();
    if (outcome.finished == outcomesSeen) return;
    outcomesSeen = outcome.finished;
    if (outcome.failure.empty()) {
        saveFailure.clear();
        return;
    }
    // What failed must be written again, even unchanged.
    lastHanded.reset();
    saveFailure = outcome.failure;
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

void PlayerData::OnFrame() { CollectOutcome(); }

void PlayerData::OnPause(bool paused) {
    if (!paused) return;
    OnSettleBeforeSave.Raise();
    SaveData();
}

// The process may end right after: the save is on the disk before quitting goes on.
void PlayerData::OnQuit() {
    OnSettleBeforeSave.Raise();
    SaveData();
    WaitForSaves();
}
