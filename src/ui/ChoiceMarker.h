#pragma once
// Marks the current one of a row of choices (the language in use, the avatar worn): `marker`, a
// sibling drawn behind the choices in a parent of the same rectangle, takes the current choice's
// rectangle grown by `margin` on every side, so it shows as a frame round it. It follows `current`
// every frame; an index that names no choice hides the marker.
#include <functional>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

class ChoiceMarker : public platform::ComponentOf<ChoiceMarker> {
public:
    std::vector<platform::GameObject*> choices;
    platform::GameObject* marker = nullptr;
    std::function<int()> current;
    float margin = 8;

    // Also when shown, so a panel opened with the marker on it never shows last time's choice for a frame.
    void OnEnable() override { Follow(); }
    void OnFrame() override { Follow(); }
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Follow();
};
