#include "scene/minigames/ClickerScreen.h"

#include <string>

#include "catalogue/CatalogueData.h"
#include "catalogue/PlayerData.h"
#include "localization/LocalizedText.h"
#include "minigames/clicker/Clicker.h"
#include "minigames/clicker/ClickerRules.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"
#include "ui/ButtonFeedback.h"

namespace scene {
namespace {

constexpr float TapX = -420;
constexpr float TapSize = 540;
constexpr platform::Color TapColor = platform::Color::FromBytes(206, 62, 54);
constexpr platform::Color Bonus = platform::Color::FromBytes(96, 214, 120);

ClickerScreenParts::Upgrade BuildUpgradeCard(platform::GameObject& screen, const char* name, float y,
                                             const std::string& icon, const std::string& goldIcon) {
    ClickerScreenParts::Upgrade upgrade;
    platform::GameObject& card = AddPanel(screen, std::string(name) + "Card", At(500, y, 1000, 300)).Object();
    card.GetComponent<platform::Image>()->raycastTarget = false;
    AddImage(card, "Icon", At(-390, 0, 150, 150), icon);
    AddLabel(card, "Caption", At(-60, 85, 480, 50), Key{std::string("Clicker") + name + "PerTap"}, 32,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    upgrade.perTap =
        &AddLabel(card, "PerTap", At(-60, 10, 480, 100), "", 76, platform::TextAlignment::MiddleLeft, Theme::Accent);
    AddLabel(card, "LevelCaption", At(-200, -95, 200, 44), Key{"Level"}, 28, platform::TextAlignment::MiddleLeft,
             Theme::TextDim);
    upgrade.level = &AddLabel(card, "Level", At(-20, -95, 200, 44), "", 30, platform::TextAlignment::MiddleLeft);
    upgrade.button = &AddButton(card, "Upgrade", At(300, 0, 340, 220), "", nullptr, Theme::AccentDark);
    platform::GameObject& button = upgrade.button->Object();
    AddLabel(button, "Caption", At(0, 50, 300, 60), Key{"ClickerUpgrade"}, 38);
    AddImage(button, "Icon", At(-110, -40, 56, 56), goldIcon);
    upgrade.price = &AddLabel(button, "Price", At(30, -40, 220, 60), "", 36, platform::TextAlignment::MiddleLeft);
    upgrade.price->overflow = platform::TextOverflow::ShrinkToFit;
    return upgrade;
}

}  // namespace

ClickerScreenParts BuildClickerScreen(platform::GameObject& canvas, const CatalogueData& catalogue) {
    ClickerScreenParts parts;
    parts.frame = BuildMiniGameFrame(canvas, "Clicker", catalogue);
    platform::GameObject& screen = *parts.frame.screen;
    parts.bonus =
        &AddLabel(screen, "Bonus", At(TapX, 300, 700, 70), "", 52, platform::TextAlignment::MiddleCenter, Bonus);
    parts.bonus->Object().SetActive(false);
    AddPanel(screen, "TapRing", At(TapX, -30, TapSize + 50, TapSize + 50), Theme::AccentDark, (TapSize + 50) / 2)
        .raycastTarget = false;
    parts.tapButton = &AddButton(screen, "Tap", At(TapX, -30, TapSize, TapSize), Key{"ClickerTap"}, nullptr, TapColor);
    parts.tapButton->Object().GetComponent<platform::Image>()->cornerRadius = TapSize / 2;
    parts.tapButton->Object().Find("Label")->GetComponent<platform::Text>()->fontSize = 110;
    parts.clicks = &AddLabel(screen, "Clicks", At(TapX, -375, 800, 60), "", 40);
    AddLabel(screen, "Hint", At(TapX, -440, 800, 50), Key{"ClickerTapHint"}, 30, platform::TextAlignment::MiddleCenter,
             Theme::TextDim);
    const std::string goldIcon = catalogue.CurrencyIcon(mainDBTypes::Currency::Gold).name;
    parts.gold = BuildUpgradeCard(screen, "Gold", 150, goldIcon, goldIcon);
    parts.coin =
        BuildUpgradeCard(screen, "Coin", -200, catalogue.CurrencyIcon(mainDBTypes::Currency::Coin).name, goldIcon);
    parts.bonusAd = &AddButton(screen, "BonusAd", At(500, -425, 1000, 100), "", nullptr, Theme::AccentDark);
    platform::GameObject& bonusAd = parts.bonusAd->Object();
    AddLabel(bonusAd, "Offer", At(-110, 0, 720, 80), Key{"ClickerBonusOffer"}, 34, platform::TextAlignment::MiddleLeft)
        .overflow = platform::TextOverflow::ShrinkToFit;
    parts.bonusAdState =
        AddLabel(bonusAd, "State", At(370, 0, 200, 80), Key{"Loading"}, 34, platform::TextAlignment::MiddleRight, Bonus)
            .Object()
            .GetComponent<LocalizedText>();
    return parts;
}

namespace {

// An upgrade out of reach (its price above the Gold balance, or the top level reached) looks so;
// pressing one the Gold does not cover still opens the offer.
void ShowWhetherAffordable(platform::Button* button, const Clicker& clicker, int SaveData::*level) {
    auto* feedback = button ? button->Object().GetComponent<ButtonFeedback>() : nullptr;
    if (!feedback) return;
    feedback->available = [&clicker, level] {
        if (!PlayerData::instance) return true;
        const int at = PlayerData::instance->saveData.*level;
        return at < clicker.maxLvl &&
               PlayerData::instance->Gold() >= ClickerRules::GetNewPrice(clicker.startLvlCost, at);
    };
}

}  // namespace

// Meant to run once per screen: a second call would add the listeners again, and one tap would
// call Click twice.
void WireClicker(Clicker& clicker, const ClickerScreenParts& parts) {
    clicker.clicks = parts.clicks;
    clicker.currentGold = parts.gold.perTap;
    clicker.currentGoldUpdatePrice = parts.gold.price;
    clicker.currentCoin = parts.coin.perTap;
    clicker.currentCoinUpdatePrice = parts.coin.price;
    clicker.goldLevel = parts.gold.level;
    clicker.coinLevel = parts.coin.level;
    clicker.bonus = parts.bonus;
    clicker.bonust = 1;
    clicker.gold = parts.frame.gold;
    clicker.coin = parts.frame.coin;
    clicker.click = parts.tapButton;
    Clicker* target = &clicker;
    parts.tapButton->onClick.AddListener([target] { target->Click(); });
    parts.gold.button->onClick.AddListener([target] { target->UpgradeGold(); });
    parts.coin.button->onClick.AddListener([target] { target->UpgradeCoin(); });
    ShowWhetherAffordable(parts.gold.button, clicker, &SaveData::goldClickLvl);
    ShowWhetherAffordable(parts.coin.button, clicker, &SaveData::coinClickLvl);
    platform::GameObject* screen = parts.frame.screen;
    // Hides the screen without destroying it, so the widgets and their listeners are still there
    // when it is shown again.
    parts.frame.closeButton->onClick.AddListener([screen] { screen->SetActive(false); });
}

}  // namespace scene
