#pragma once
// The notices that something the player relies on is not being kept: progress not saved, the drop
// history not recorded. Each is a banner near the top of the screen, shown at the first failure
// of the run, with the reason, until the player closes it (its button or Escape). Each owns its
// subscription to the failure event it follows. One more is shown at every refusal to add to an
// inventory that one save could no longer hold.
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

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

    void Follow(platform::Event<const std::string&>& failures);
    // Each time `refusals` is raised, shows the reason `why` gives then.
    void Follow(platform::Event<>& refusals, std::function<std::string()> why);
    void Show(const std::string& why);

private:
    platform::Subscription failures;
};

struct SaveNoticeParts {
    platform::GameObject* banner = nullptr;
    platform::Text* reason = nullptr;
    platform::Button* closeButton = nullptr;
};

// A hidden banner, a child of the canvas, titled by the language key, its top edge at `top`.
SaveNoticeParts BuildSaveNotice(platform::GameObject& canvas, std::string_view name = "SaveNotice",
                                std::string_view titleKey = "SaveFailed", float top = 24);
// Builds the save banner on the prompts layer and wires it to the player's saves; the history's
// banner, below it, to `historyFailures`.
void AddSaveNoticeFeature(SceneContext& context, platform::Event<const std::string&>& historyFailures);

}  // namespace scene
