#pragma once
// The notice that progress is not being saved: a banner across the top of the screen, shown at
// the first save of the run that fails, with the reason, until the player closes it (its button
// or Escape). It owns its subscription to PlayerData's failure event.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

class PlayerData;

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

namespace scene {

struct SceneContext;

class SaveNotice : public platform::ComponentOf<SaveNotice> {
public:
    platform::Text* reason = nullptr;

    void Follow(PlayerData& player);
    void Show(const std::string& why);

private:
    platform::Subscription failures;
};

struct SaveNoticeParts {
    platform::GameObject* banner = nullptr;
    platform::Text* reason = nullptr;
    platform::Button* closeButton = nullptr;
};

// The hidden banner, a child of the canvas.
SaveNoticeParts BuildSaveNotice(platform::GameObject& canvas);
// Builds the banner on the prompts layer and wires it to the player's saves.
void AddSaveNoticeFeature(SceneContext& context);

}  // namespace scene
