#include "minigames/clicker/Clicker.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>

#include "ads/yads_inter.h"
#include "catalogue/AccountEngine.h"
#include "catalogue/BalanceFormat.h"
#include "catalogue/PlayerData.h"
#include "localization/LocalizationManager.h"
#include "minigames/clicker/ClickerRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Text.h"

namespace {

// Ignores letter case, so a tapKey of "space" still matches a key reported as "Space".
bool SameKey(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void Clicker::OnCreate() { ClaimInstance(); }

Clicker::Track Clicker::GoldTrack() {
    return {PlayerData::instance->saveData.goldClickLvl, startGoldPerClick, currentGold, currentGoldUpdatePrice,
            goldLevel};
}

Clicker::Track Clicker::CoinTrack() {
    return {PlayerData::instance->saveData.coinClickLvl, startCoinPerClick, currentCoin, currentCoinUpdatePrice,
            coinLevel};
}

void Clicker::OnFirstFrame() {
    ShowClicks();
    ShowTrack(CoinTrack());
    ShowTrack(GoldTrack());
    currencySubscription = PlayerData::instance->OnCurrencyValueChanged.Subscribe(
        [this](double value, mainDBTypes::Currency currency) { UpdateValues(value, currency); });
    UpdateValues(0, mainDBTypes::Currency::Gold);
    if (LocalizationManager* localization = LocalizationManager::instance)
        languageSubscription = localization->OnLanguageChanged.Subscribe([this] { ShowClicks(); });
    if (auto* input = GetScene()->GetSystem<platform::PointerInput>())
        keySubscription = input->keyPressed.Subscribe([this, input](const std::string& key) {
            if (SameKey(key, tapKey) && !input->KeyTaken() && TapKeyReachesButton()) Click();
        });
}

void Clicker::UpdateValues(double, mainDBTypes::Currency) {
    const SaveData& data = PlayerData::instance->saveData;
    if (gold) gold->text = FormatGold(data.gold);
    if (coin) coin->text = FormatCoin(data.coin);
}

// The key stands for a tap on the button: it counts only where the pointer's tap would, so not
// while the screen is closed, the button is locked, a panel or an ad covers it, or text is typed.
bool Clicker::TapKeyReachesButton() const {
    if (!click || !click->IsInteractable() || !click->Object().IsActiveInHierarchy()) return false;
    auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (!input || input->FocusedField()) return false;
    // Tests the button's centre. The topmost hit may be a child such as the caption, so the loop
    // climbs the parents until it meets the button.
    const platform::GameObject* hit = input->HitTestCanvas(click->Object().WorldRect().Center());
    for (; hit; hit = hit->Parent())
        if (hit == &click->Object()) return true;
    return false;
}

void Clicker::Click() {
    StartRoutine(Unblock());
    SaveData& data = PlayerData::instance->saveData;
    if (data.clicks < std::numeric_limits<int32_t>::max()) ++data.clicks;
    PlayerData& player = *PlayerData::instance;
    const double gold = ClickerRules::Earnings(startGoldPerClick, data.goldClickLvl, bonust);
    const double coin = ClickerRules::Earnings(startCoinPerClick, data.coinClickLvl, bonust);
    player.SetGold(player.Gold() + gold);
    player.SetCoin(player.Coin() + coin);
    if (onEarned) onEarned(gold, coin);
    ShowClicks();
    if (data.clicks % InterstitialEvery == 0 && yads_inter::instance) yads_inter::instance->ShowInterstitial();
}

platform::Routine Clicker::Unblock() {
    if (click) click->interactable = false;
    co_await platform::WaitSeconds{LockSeconds};
    if (click) click->interactable = true;
}

void Clicker::UpgradeGold() { Upgrade(GoldTrack()); }

void Clicker::UpgradeCoin() { Upgrade(CoinTrack()); }

// Either track is paid for in Gold. The price comes from the level before the raise, and a refused
// payment leaves level and labels as they were.
void Clicker::Upgrade(Track track) {
    if (track.level >= maxLvl) return;
    const int price = ClickerRules::GetNewPrice(startLvlCost, track.level);
    if (!AccountEngine::instance->EditCurrencyValues(price, mainDBTypes::Currency::Gold)) return;
    ++track.level;
    ShowTrack(track);
}

void Clicker::ShowTrack(const Track& track) {
    if (track.earnings) track.earnings->text = ClickerRules::PerTapText(track.perLevel * track.level);
    if (track.levelText) track.levelText->text = std::to_string(track.level) + " / " + std::to_string(maxLvl);
    // A saved level above the top (an edited save) reads as the top too: no upgrade is on offer.
    if (track.price)
        track.price->text =
            track.level >= maxLvl ? MaxLevelText : std::to_string(ClickerRules::GetNewPrice(startLvlCost, track.level));
}

// Until the localization is ready the caption is empty and the number stands alone.
void Clicker::ShowClicks() {
    if (!clicks) return;
    LocalizationManager* localization = LocalizationManager::instance;
    const std::string caption =
        localization && LocalizationManager::IsReady() ? localization->GetLocalizedValue("totalClicks") : std::string();
    clicks->text = caption + std::to_string(PlayerData::instance->saveData.clicks);
}
