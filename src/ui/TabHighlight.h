#pragma once
// An accent bar under the tab of the page being shown, so the current tab reads at a glance
// whatever colours the tab images carry. It follows the switcher's current page every frame.
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}
class SwitchPages;

class TabHighlight : public platform::ComponentOf<TabHighlight> {
public:
    SwitchPages* switcher = nullptr;
    std::vector<platform::GameObject*> tabs;  // same order as the switcher's pages
    platform::GameObject* marker = nullptr;

    void OnFrame() override;
    void OnCloned(const platform::CloneMap& map) override;
};
