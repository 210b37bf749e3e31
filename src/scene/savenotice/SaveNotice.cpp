#include "scene/savenotice/SaveNotice.h"

#include "catalogue/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/UiFactory.h"

namespace scene {

void SaveNotice::Follow(PlayerData& player) {
    failures = player.OnSaveFailed.Subscribe([this](const std::string& why) { Show(why); });
}

void SaveNotice::Show(const std::string& why) {
    if (reason) reason->text = why;
    if (banner) banner->SetActive(true);
}

SaveNotice& BuildSaveNotice(platform::GameObject& canvas, PlayerData& player) {
    platform::Image& panel = AddPanel(canvas, "SaveNotice", TopLeft(380, 24, 1400, 190), Theme::PanelRaised);
    platform::GameObject& banner = panel.Object();
    AddLabel(banner, "Title", TopLeft(40, 18, 1040, 70), Key{"SaveFailed"}, 40, platform::TextAlignment::MiddleLeft,
             Theme::Accent);
    platform::Text& reason =
        AddLabel(banner, "Reason", TopLeft(40, 96, 1040, 70), "", 30, platform::TextAlignment::MiddleLeft, Theme::TextDim);
    platform::GameObject* bannerObject = &banner;
    AddButton(banner, "Close", TopLeft(1120, 55, 240, 80), Key{"Close"}, [bannerObject] { bannerObject->SetActive(false); },
              Theme::AccentDark);
    banner.SetActive(false);

    auto& notice = canvas.AddComponent<SaveNotice>();
    notice.banner = &banner;
    notice.reason = &reason;
    notice.Follow(player);
    return notice;
}

}  // namespace scene
