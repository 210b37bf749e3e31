#pragma once
// A new level, said for a moment with a short fanfare: the rank badge, "Level 5" and the rank's
// name. A level reached at the start of a spin is held until the spin has ended and no ad covers the
// screen (the case interstitial falls due on the very opening that first raises the level), so the
// notice comes with the drop rather than under the strip or an ad.
#include <functional>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class AudioSource;
class GameObject;
class Image;
class Text;
}  // namespace platform

class AccountEngine;
class mainDB;

namespace scene {

class LevelUpNotice : public platform::ComponentOf<LevelUpNotice> {
public:
    platform::GameObject* panel = nullptr;  // carries the Toast
    platform::Image* badge = nullptr;
    platform::Text* level = nullptr;
    platform::Text* title = nullptr;
    // Plays its clip, which the scene's root gives it (the sounds are made beside the case screen's).
    platform::AudioSource* sound = nullptr;
    const mainDB* catalogue = nullptr;
    // While true the notice waits; it shows after CalmFrames frames without it, so an ad that the
    // same drop asked for has had its frame to come up.
    std::function<bool()> busy;
    static constexpr int CalmFrames = 10;

    void Follow(AccountEngine& account);
    void Show(int levelIndex);

    void OnFrame() override;

private:
    std::optional<int> pending;
    int calm = 0;
    platform::Subscription levelUp;
};

// On the prompts layer, hidden until a level is reached.
LevelUpNotice& BuildLevelUpNotice(platform::GameObject& canvas);

}  // namespace scene
