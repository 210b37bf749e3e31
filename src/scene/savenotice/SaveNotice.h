#pragma once
// The notice that progress is not being saved: a banner across the top of the screen, shown at
// the first save of the run that fails, with the reason, until the player closes it. It owns its
// subscription to PlayerData's failure event.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class PlayerData;

namespace platform {
class GameObject;
class Text;
}  // namespace platform

namespace scene {

class SaveNotice : public platform::ComponentOf<SaveNotice> {
public:
    platform::GameObject* banner = nullptr;
    platform::Text* reason = nullptr;

    void Follow(PlayerData& player);
    void Show(const std::string& why);

private:
    platform::Subscription failures;
};

// Builds the hidden banner as the canvas's newest child (so it shows above the pages) and wires it
// to the player's saves.
SaveNotice& BuildSaveNotice(platform::GameObject& canvas, PlayerData& player);

}  // namespace scene
