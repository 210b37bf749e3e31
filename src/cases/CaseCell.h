#pragma once
// How a strip cell or a contents slot of the case screen shows an item: child 0 the picture, child 1
// the rarity frame, whose child 0 is the name label. Missing children are skipped.
#include <string>

#include "platform/core/Sprite.h"
#include "platform/widgets/Color.h"

namespace platform {
class GameObject;
}

class CaseCell {
public:
    static void Show(platform::GameObject& cell, const platform::Sprite& picture, platform::Color frame,
                     const std::string& name);
    // A lead-in cell holds no item: the case's collection emblem, a little faded, on the plain card,
    // and no name bar, so the run-up reads as the case's own and not as a picture that is missing.
    static void ShowEmblem(platform::GameObject& cell, const platform::Sprite& emblem);
};
