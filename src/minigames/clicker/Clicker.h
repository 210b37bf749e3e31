#pragma once
// The clicker: every tap pays Gold and Coin in proportion to an upgrade level of each, times the
// bonus multiplier `bonust`; the two levels are bought with Gold at doubling prices up to maxLvl.
// Taps and levels live in the save data; every 40th tap in the life of the save asks for an
// interstitial. Registers as Clicker::instance, through which the clicker bonus sets `bonust`.
#include <string>

#include "catalogue/CatalogueTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class Clicker : public platform::ComponentOf<Clicker>, public platform::SingleInstance<Clicker> {
public:
    static constexpr double LockSeconds = 0.1;
    static constexpr int InterstitialEvery = 40;
    static constexpr const char* MaxLevelText = "MAX LVL";

    platform::Text* clicks = nullptr;
    int maxLvl = 20;
    int startLvlCost = 10;
    double startGoldPerClick = 0.25;
    double startCoinPerClick = 1;
    platform::Text* currentGoldUpdatePrice = nullptr;
    platform::Text* currentCoinUpdatePrice = nullptr;
    platform::Text* currentGold = nullptr;
    platform::Text* currentCoin = nullptr;
    // The levels themselves, "3 / 20".
    platform::Text* goldLevel = nullptr;
    platform::Text* coinLevel = nullptr;
    platform::Text* bonus = nullptr;
    // The tap multiplier: 1, or 5 while the clicker bonus runs (the bonus sets it and restores 1).
    int bonust = 1;
    platform::Text* gold = nullptr;
    platform::Text* coin = nullptr;
    platform::Button* click = nullptr;
    // On the desktop this key taps as well, whenever a pointer tap would reach the tap button.
    std::string tapKey = "Space";

    void Click();
    void UpgradeGold();
    void UpgradeCoin();
    void UpdateValues(double value, mainDBTypes::Currency currency);

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    // Which of the two upgrades: its saved level, what a level earns, and its two labels.
    struct Track {
        int& level;
        double perLevel;
        platform::Text* earnings;
        platform::Text* price;
        platform::Text* levelText;
    };
    Track GoldTrack();
    Track CoinTrack();
    void Upgrade(Track track);
    void ShowTrack(const Track& track);
    void ShowClicks();
    bool TapKeyReachesButton() const;
    platform::Routine Unblock();

    platform::Subscription currencySubscription;
    platform::Subscription languageSubscription;
    platform::Subscription keySubscription;
};
