#pragma once
// One strip cell or contents slot of the case screen, as the scene built it: its picture, the rarity
// frame with the name label and, on a contents slot, the chance label. Missing parts are skipped.
#include <string>

#include "platform/core/Sprite.h"
#include "platform/widgets/Color.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

struct CaseCell {
    platform::GameObject* object = nullptr;
    platform::Image* picture = nullptr;
    platform::Image* rarity = nullptr;  // the frame under the name
    platform::Text* name = nullptr;
    platform::Text* chance = nullptr;  // contents slots only

    void Show(const platform::Sprite& item, platform::Color frame, const std::string& itemName) const;
    // A lead-in cell holds no item: the case's collection emblem, a little faded, on the plain card,
    // and no name bar, so the run-up reads as the case's own and not as a picture that is missing.
    void ShowEmblem(const platform::Sprite& emblem) const;
};
