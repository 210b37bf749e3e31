#pragma once
// A new level, said for a moment with a short fanfare: the rank badge, "Level 5" and the rank's
// name. A level reached at the start of a spin is held until the spin has ended, so the notice
// comes with the drop rather than under the spinning strip.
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
    platform::AudioSource* sound = nullptr;
    const mainDB* catalogue = nullptr;
    // While true the notice waits.
    std::function<bool()> busy;

    void Follow(AccountEngine& account);
    void Show(int levelIndex);

    void OnFrame() override;

private:
    std::optional<int> pending;
    platform::Subscription levelUp;
};

// On the prompts layer, hidden until a level is reached.
LevelUpNotice& BuildLevelUpNotice(platform::GameObject& canvas);

}  // namespace scene
