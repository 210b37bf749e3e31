#include "minigames/bomb/GameTwoLogic.h"

#include "catalogue/BalanceFormat.h"
#include "catalogue/PlayerData.h"
#include "localization/LocalizationManager.h"
#include "minigames/RoundRewards.h"
#include "minigames/bomb/BombRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

// Without a localization manager the text is empty, so labels show the bare number.
std::string Localized(const std::string& key) {
    return LocalizationManager::instance ? LocalizationManager::instance->GetLocalizedValue(key) : std::string();
}

}  // namespace

void GameTwoLogic::OnFirstFrame() {
    currencySubscription = PlayerData::instance->OnCurrencyValueChanged.Subscribe(
        [this](double value, mainDBTypes::Currency currency) { UpdateValues(value, currency); });
}

void GameTwoLogic::StartGame(int map) {
    // SetMap indexes `maps` without a check of its own, so a bad number has to stop here, before
    // the game is shown.
    if (map < 0 || static_cast<size_t>(map) >= maps.size()) {
        platform::Log::Warning("The bomb code has no map " + std::to_string(map));
        return;
    }
    SetMap(map);
    StartGame();
    // Fills the labels at once instead of waiting for a balance to change; UpdateValues ignores
    // both arguments.
    UpdateValues(0, mainDBTypes::Currency::Gold);
}

void GameTwoLogic::StartGame() {
    Object().SetActive(true);
    StartNewCycle();
}

void GameTwoLogic::ExitGame() { Object().SetActive(false); }

void GameTwoLogic::SetMap(int index) {
    if (BG) BG->sprite = maps[static_cast<size_t>(index)].bg;
}

void GameTwoLogic::StartNewCycle() {
    password = platform::Services::Current().random.Range(bomb::CodeLow, bomb::CodeEnd);
    if (passwordSup) passwordSup->text = Localized("password") + std::to_string(password);
    if (passwordInput) passwordInput->text.clear();
}

bool GameTwoLogic::CheckComparePassword(int dig) const {
    // With no input label no digit is ever right, so Input draws a new code each time.
    return passwordInput && bomb::IsNextDigit(passwordInput->text, dig, password);
}

void GameTwoLogic::Input(int dig) {
    if (dig < 0 || dig > 9) return;
    // Played before the check, so a wrong digit sounds too.
    if (player) player->Play();
    if (!CheckComparePassword(dig)) {
        // The wrong digit is dropped and does not count as the first one of the new code.
        StartNewCycle();
        return;
    }
    passwordInput->text += static_cast<char>('0' + dig);
    // Each digit was checked as it came, so reaching the full length already means the whole code
    // matches.
    if (passwordInput->text.size() < bomb::CodeLength) return;
    Plant();
}

void GameTwoLogic::Plant() {
    minigames::PayWonRound(bomb::PlantReward, PlayerData::instance->saveData.bombsPlanted, onPaid);
    if (planted) planted->Play();
    StartNewCycle();
}

void GameTwoLogic::UpdateValues(double, mainDBTypes::Currency) {
    const SaveData& save = PlayerData::instance->saveData;
    if (gold) gold->text = FormatGold(save.gold);
    if (coin) coin->text = FormatCoin(save.coin);
    if (bombPlanted) bombPlanted->text = Localized("BombsPlanted") + std::to_string(save.bombsPlanted);
}
