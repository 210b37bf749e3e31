#pragma once
// The account's tab page: the profile card (avatar, name, id), the progress card (level, title,
// one-time rewards) and the avatar changer that opens over the page.
#include <array>
#include <cstddef>

#include "platform/core/GameObject.h"

namespace platform {
class Image;
class InputField;
class Slider;
class Text;
}  // namespace platform

namespace scene {

struct AccountPageParts {
    platform::GameObject* page = nullptr;
    platform::Image* avatarImage = nullptr;
    platform::Image* bgSprite = nullptr;
    std::array<platform::InputField*, 2> userProperties{};
    platform::GameObject* avatarPicker = nullptr;  // one child per avatar slot
    platform::GameObject* avatarChanger = nullptr;
    platform::Slider* lvlSlider = nullptr;
    platform::Text* lvl = nullptr;
    platform::Text* lvlInfo = nullptr;
    platform::Text* titleName = nullptr;
    platform::Image* titleImage = nullptr;
    platform::GameObject* vk = nullptr;
    platform::GameObject* tg = nullptr;
    platform::GameObject* pm = nullptr;
};
AccountPageParts BuildAccountPage(platform::GameObject& pages, size_t avatarCount);

}  // namespace scene
