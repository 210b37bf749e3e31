#pragma once
// The bomb code: shows an eight-digit code the player types on a keypad. A wrong digit throws the
// attempt away and shows a new code; the eighth right digit plants the bomb, which pays the same 25
// to 100 in Gold and Coin, grants 60 experience and counts a planted bomb (every 7th shows the
// general interstitial, before the planted sound), and a new code follows.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Sprite.h"

namespace platform {
class AudioSource;
class Image;
class Text;
}  // namespace platform

class GameTwoLogic : public platform::ComponentOf<GameTwoLogic> {
public:
    struct Map {
        platform::Sprite bg;
    };

    // Raised when a won round pays its amount into both balances; the scene records it.
    std::function<void(int amount)> onPaid;
    platform::Text* gold = nullptr;
    platform::Text* coin = nullptr;
    platform::Text* bombPlanted = nullptr;
    platform::AudioSource* player = nullptr;   // every key press
    platform::AudioSource* planted = nullptr;  // a planted bomb
    std::vector<Map> maps;
    platform::Image* BG = nullptr;
    int32_t password = 0;
    platform::Text* passwordSup = nullptr;
    platform::Text* passwordInput = nullptr;

    // A map index that names no map does nothing.
    void StartGame(int map);
    void StartGame();
    // A keypad key, 0-9; any other number is ignored.
    void Input(int dig);
    void ExitGame();
    void UpdateValues(double value, mainDBTypes::Currency currency);

    void OnFirstFrame() override;

private:
    void SetMap(int index);
    void StartNewCycle();
    bool CheckComparePassword(int dig) const;
    void Plant();

    platform::Subscription currencySubscription;
};
