#include "scene/minigames/MapPicker.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr float CardWidth = 880;
constexpr float CardHeight = 560;
constexpr float CardGap = 60;

}  // namespace

MapPickerParts BuildMapPicker(platform::GameObject& canvas, std::string name, std::string titleKey,
                              std::string promptKey, const std::vector<MapCard>& maps, std::function<void(int)> start) {
    MapPickerParts parts;
    platform::GameObject& panel = AddPanel(canvas, std::move(name), Fill(), Theme::Backdrop, 0).Object();
    AddLabel(panel, "Title", At(0, 420, 1400, 100), Key{std::move(titleKey)}, 64, platform::TextAlignment::MiddleCenter,
             Theme::Accent);
    AddLabel(panel, "Prompt", At(0, 330, 1400, 60), Key{std::move(promptKey)}, 36,
             platform::TextAlignment::MiddleCenter, Theme::TextDim);
    platform::GameObject& row = AddObject(panel, "Maps", At(0, -60, 2160, CardHeight));
    for (size_t i = 0; i < maps.size(); ++i) {
        const float x = (static_cast<float>(i) - static_cast<float>(maps.size() - 1) / 2) * (CardWidth + CardGap);
        const int index = static_cast<int>(i);
        platform::Button& card = AddButton(
            row, "Map" + std::to_string(i), At(x, 0, CardWidth, CardHeight), "", [start, index] { start(index); },
            Theme::Panel);
        platform::Image& picture =
            AddImage(card.Object(), "Picture", At(0, 45, CardWidth - 40, (CardWidth - 40) / 2), maps[i].picture);
        picture.preserveAspect = false;
        picture.cornerRadius = 12;
        AddLabel(card.Object(), "Name", At(0, -230, CardWidth - 40, 70), Key{maps[i].nameKey}, 44);
    }
    parts.closeButton = &AddCornerCloseButton(panel);
    platform::GameObject* target = &panel;
    parts.closeButton->onClick.AddListener([target] { target->SetActive(false); });
    panel.SetActive(false);
    parts.panel = &panel;
    return parts;
}

}  // namespace scene
