#pragma once
// The clicker screen: the frame, the big tap button with the total of taps, the bonus countdown
// (shown only while the clicker bonus runs) and one upgrade card per currency; and the wiring of the
// Clicker to them.
#include "platform/core/GameObject.h"
#include "scene/minigames/MiniGameFrame.h"

class Clicker;

namespace platform {
class Button;
class Text;
}  // namespace platform

class LocalizedText;

namespace scene {

struct ClickerScreenParts {
    MiniGameFrame frame;
    platform::Button* tapButton = nullptr;
    platform::Text* clicks = nullptr;
    platform::Text* bonus = nullptr;
    struct Upgrade {
        platform::Text* perTap = nullptr;
        platform::Text* price = nullptr;
        platform::Text* level = nullptr;
        platform::Button* button = nullptr;
    };
    Upgrade gold;
    Upgrade coin;
    // The bonus ad's control; its child "State" follows whether an ad is ready.
    platform::Button* bonusAd = nullptr;
    LocalizedText* bonusAdState = nullptr;
};
ClickerScreenParts BuildClickerScreen(platform::GameObject& canvas, const CatalogueData& catalogue);
void WireClicker(Clicker& clicker, const ClickerScreenParts& parts);

}  // namespace scene
