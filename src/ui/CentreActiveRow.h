#pragma once
// Keeps a row of controls centred as some of them hide: the active ones sit side by side, `pitch`
// apart in their order, the row centred on `centreX` of their parent, so a taken one-time reward
// leaves no hole. `caption`, the row's heading, hides with the last of them.
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

namespace ui {

class CentreActiveRow : public platform::ComponentOf<CentreActiveRow> {
public:
    std::vector<platform::GameObject*> members;
    float centreX = 0;
    float pitch = 0;
    platform::GameObject* caption = nullptr;

    // Arranges the row now.
    void Arrange();
    void OnAfterFrame() override { Arrange(); }
    void OnEnable() override { Arrange(); }
    void OnCloned(const platform::CloneMap& map) override;
};

}  // namespace ui
