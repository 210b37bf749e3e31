#include "catalogue/AccountEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "catalogue/BalanceFormat.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "localization/LocalizationManager.h"
#include "localization/Localize.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

using Currency = mainDBTypes::Currency;

// A rank is a word and a grade ("Recruit III"): the word is translated, the Roman grade stays.
std::string AccountEngine::LocalizedTitle(const std::string& name) {
    const size_t space = name.rfind(' ');
    const bool graded = space != std::string::npos && space + 1 < name.size() &&
                        name.find_first_not_of("IVX", space + 1) == std::string::npos;
    return graded ? Localize(name.substr(0, space)) + name.substr(space) : Localize(name);
}

void AccountEngine::OnCreate() {
    ClaimInstance();
    platform::Application::SetTargetFrameRate(60);
    const platform::Prefs& prefs = platform::Services::Current().prefs;
    // TakeReward stores these keys, so a control whose reward was already taken stays hidden on
    // later starts. Only the key's presence counts, not its value.
    if (vk && prefs.HasKey("vk")) vk->SetActive(false);
    if (pm && prefs.HasKey("pm")) pm->SetActive(false);
    if (tg && prefs.HasKey("tg")) tg->SetActive(false);
}

void AccountEngine::OnFirstFrame() {
    const mainDB& catalogue = *mainDB::instance;
    if (avatar) {
        for (size_t i = 0; i < avatar->ChildCount(); ++i)
            if (auto* image = avatar->Child(i)->GetComponentInChildren<platform::Image>())
                image->sprite = catalogue.AvatarAt(static_cast<int>(i));
    }
    currencySubscription = PlayerData::instance->OnCurrencyValueChanged.Subscribe(
        [this](double value, Currency currency) { UpdateValues(value, currency); });
    // The rank and "MAX" are composed here, so they follow a language switch from here too.
    if (LocalizationManager::instance)
        languageSubscription =
            LocalizationManager::instance->OnLanguageChanged.Subscribe([this] { UpdateLvlValues(0); });
    UpdateLvlValues(0);
    UpdateValues(0, Currency::Gold);
    ChangeAvatar(PlayerData::instance->saveData.avatarID);
    const SaveData& save = PlayerData::instance->saveData;
    if (userProperties[0]) userProperties[0]->SetTextWithoutNotify(save.id);
    if (userProperties[1]) userProperties[1]->SetTextWithoutNotify(save.name);
}

// Returns true only when the amount was taken. A price equal to the balance is accepted and leaves
// 0; a higher one opens the ad panel and leaves the balance as it was. The negated comparison
// below also catches NaN, which fails every ordered comparison.
bool AccountEngine::EditCurrencyValues(double value, Currency currency) {
    PlayerData& player = *PlayerData::instance;
    // A negative or undefined price would add money or poison the balance: never a valid spend.
    if (!(value >= 0) || !std::isfinite(value)) {
        platform::Log::Error("Refused a spend of an invalid amount");
        return false;
    }
    // Every currency other than Gold is paid from the Coin balance.
    if (currency != Currency::Gold) {
        if (player.Coin() < value) {
            OpenAdPanel();
            return false;
        }
        player.SetCoin(player.Coin() - value);
        return true;
    }
    if (value > player.Gold()) {
        OpenAdPanel();
        return false;
    }
    player.SetGold(player.Gold() - value);
    return true;
}

void AccountEngine::UpdateLvlValues(int exp) {
    SaveData& save = PlayerData::instance->saveData;
    const mainDB& catalogue = *mainDB::instance;
    // A saved level outside the 50 levels can only come from a damaged file: keep it in range.
    save.lvl = std::clamp(save.lvl, 0, TopLevelIndex);
    save.points = std::max(0, save.points);
    save.points = exp > 0 && save.points > std::numeric_limits<int>::max() - exp ? std::numeric_limits<int>::max()
                                                                                 : save.points + exp;
    const bool levelUp = save.lvl < TopLevelIndex && save.points >= catalogue.TitleAt(save.lvl).poitnsToUp;
    if (levelUp) {
        ++save.lvl;
        save.points = 0;
    }
    const mainDBTypes::Titles& title = catalogue.TitleAt(save.lvl);
    if (lvlSlider) {
        lvlSlider->SetMaxValue(static_cast<float>(title.poitnsToUp));
        lvlSlider->SetValueWithoutNotify(static_cast<float>(save.points));
    }
    if (titleImage) titleImage->sprite = catalogue.UserTitleAt(save.lvl);
    if (lvl) lvl->text = std::to_string(save.lvl + 1);
    if (lvlInfo) lvlInfo->text = std::to_string(save.points) + "|" + std::to_string(title.poitnsToUp);
    if (titleName) titleName->text = LocalizedTitle(title.name);
    if (save.lvl == TopLevelIndex) {
        save.points = 0;
        if (lvlInfo) lvlInfo->text = Localize("MAX");
    }
    if (levelUp) OnLevelUp.Raise(save.lvl);
}

// The arguments are ignored: both balances are read from the save, so one notification of either
// currency refreshes both texts.
void AccountEngine::UpdateValues(double, Currency) {
    const SaveData& save = PlayerData::instance->saveData;
    if (gold) gold->text = FormatGold(save.gold);
    if (coin) coin->text = FormatCoin(save.coin);
}

void AccountEngine::ChangeAvatar(int id) {
    const mainDB& catalogue = *mainDB::instance;
    if (id < 0 || static_cast<size_t>(id) >= catalogue.avatars.size()) {
        // A damaged save may name an avatar that does not exist; show the first one instead.
        platform::Log::Warning("Avatar " + std::to_string(id) + " does not exist; using avatar 0");
        id = 0;
    }
    // Stored after the range check, so a damaged id in the save data is replaced by 0 as well.
    PlayerData::instance->saveData.avatarID = id;
    if (avatarImage) avatarImage->sprite = catalogue.AvatarAt(id);
    if (bgSprite) bgSprite->sprite = catalogue.AvatarAt(id);
    if (avatarMain) avatarMain->SetActive(false);
}

void AccountEngine::OpenAvatarChanger() {
    if (avatarMain) avatarMain->SetActive(true);
}

void AccountEngine::CloseAvatarChanger() {
    if (avatarMain) avatarMain->SetActive(false);
}

// Copies the fields into the save data; a missing field leaves its saved value alone.
void AccountEngine::UpdateName() {
    SaveData& save = PlayerData::instance->saveData;
    if (userProperties[1]) save.name = userProperties[1]->GetText();
    if (userProperties[0]) save.id = userProperties[0]->GetText();
}

void AccountEngine::OpenAdPanel() {
    if (adPanel) adPanel->SetActive(true);
}

void AccountEngine::CloseAdPanel() {
    if (adPanel) adPanel->SetActive(false);
}

void AccountEngine::OpenURL(const std::string& url) { platform::Services::Current().browser.Open(url); }

void AccountEngine::SubVK() { TakeReward(vk, "vk", links.vk); }
void AccountEngine::SubTG() { TakeReward(tg, "tg", links.tg); }
void AccountEngine::RateGame() { TakeReward(pm, "pm", links.pm); }

void AccountEngine::TakeReward(platform::GameObject* control, const std::string& key, const std::string& url) {
    PlayerData& player = *PlayerData::instance;
    player.SetGold(player.Gold() + RewardAmount);
    player.SetCoin(player.Coin() + RewardAmount);
    if (control) control->SetActive(false);
    platform::Services::Current().prefs.SetInt(key, 1);
    if (onRewardTaken) onRewardTaken(key, RewardAmount, RewardAmount);
    OpenURL(url);
}
