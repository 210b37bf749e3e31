#pragma once
// The account panel and the gate for spending: draws balances, level, title, badge and avatar;
// grants experience and raises the level; performs every checked spend of Gold or Coin, opening
// the offer panel when the balance is short; pays the one-time follow and rating rewards.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class GameObject;
class Image;
class InputField;
class Slider;
class Text;
}  // namespace platform

// The three outside addresses of the one-time rewards (content/settings.json).
struct RewardLinks {
    std::string vk;
    std::string tg;
    std::string pm;
};

class AccountEngine : public platform::ComponentOf<AccountEngine>, public platform::SingleInstance<AccountEngine> {
public:
    platform::Image* avatarImage = nullptr;
    platform::Image* bgSprite = nullptr;
    std::array<platform::InputField*, 2> userProperties{};  // [0] identifier, [1] name
    platform::GameObject* avatar = nullptr;
    platform::GameObject* avatarMain = nullptr;
    platform::Slider* lvlSlider = nullptr;
    platform::Text* gold = nullptr;
    platform::Text* coin = nullptr;
    platform::Text* lvl = nullptr;
    platform::Text* lvlInfo = nullptr;
    platform::Text* titleName = nullptr;
    platform::Image* titleImage = nullptr;
    platform::GameObject* adPanel = nullptr;
    platform::GameObject* vk = nullptr;
    platform::GameObject* pm = nullptr;
    platform::GameObject* tg = nullptr;
    std::vector<platform::GameObject*> WebGLToDisable;
    RewardLinks links;
    // Raised when a one-time reward ("vk", "tg", "pm") is taken, with what it paid.
    std::function<void(const std::string& key, double gold, double coin)> onRewardTaken;

    // Raised when experience raises the level, with the new level's index (0 is level 1).
    platform::Event<int> OnLevelUp;

    static constexpr int RewardAmount = 2500;
    static constexpr int TopLevelIndex = 49;

    // A rank's name in the player's language: the word is translated, a Roman grade stays.
    static std::string LocalizedTitle(const std::string& name);
    // A checked spend: false (and the offer panel opens) when the balance is short.
    bool EditCurrencyValues(double value, mainDBTypes::Currency currency);
    void UpdateLvlValues(int exp);
    void UpdateValues(double value, mainDBTypes::Currency currency);
    void ChangeAvatar(int id);
    void OpenAvatarChanger();
    void CloseAvatarChanger();
    void UpdateName();
    void OpenAdPanel();
    void CloseAdPanel();
    void OpenURL(const std::string& url);
    void SubVK();
    void SubTG();
    void RateGame();

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void TakeReward(platform::GameObject* control, const std::string& key, const std::string& url);

    platform::Subscription currencySubscription;
    platform::Subscription languageSubscription;
};
