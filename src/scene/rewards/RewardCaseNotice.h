#pragma once
// The notice over the free-rewards panel when a case ad has paid: "Added: <case>" beside the case's
// picture, as the shop says what a purchase added. A case has no overview to open, so without it
// the panel would look as if nothing happened. It takes no pointer input and hides by itself.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Sprite.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace scene {

class RewardCaseNotice : public platform::ComponentOf<RewardCaseNotice> {
public:
    platform::Image* icon = nullptr;
    // To the case ad it announces, for as long as the notice lives.
    platform::Subscription grants;

    void Show(std::string caseName, const platform::Sprite& picture);
    std::string Message() const;

private:
    std::string caseName;
};

// Built inside the panel, below its box, so it shows over the panel and goes with it.
RewardCaseNotice& BuildRewardCaseNotice(platform::GameObject& panel);

}  // namespace scene
