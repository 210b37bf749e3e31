#pragma once
// The tab bar along the canvas's bottom: one tab per page, in the order given; a tap shows its page
// and hides the others.
#include <vector>

#include "platform/core/GameObject.h"

namespace scene {

struct SceneContext;

platform::GameObject& BuildTabBar(platform::GameObject& canvas, const std::vector<platform::GameObject*>& pages);

// The tab bar over the pages the features added to the context, on the Bars layer.
void AddTabBar(SceneContext& context);

}  // namespace scene
