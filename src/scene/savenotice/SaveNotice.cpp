#include "scene/savenotice/SaveNotice.h"

#include "catalogue/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "ui/Closable.h"

namespace scene {

void SaveNotice::Follow(PlayerData& player) {
    failures = player.OnSaveFailed.Subscribe([this](const std::string& why) { Show(why); });
}

void SaveNotice::Show(const std::string& why) {
    if (reason) reason->text = why;
    Object().SetActive(true);
}

SaveNoticeParts BuildSaveNotice(platform::GameObject& canvas) {
    platform::GameObject& banner =
        AddPanel(canvas, "SaveNotice", TopLeft(380, 24, 1400, 190), Theme::PanelRaised).Object();
    AddLabel(banner, "Title", TopLeft(40, 18, 1040, 70), Key{"SaveFailed"}, 40, platform::TextAlignment::MiddleLeft,
             Theme::Accent);
    SaveNoticeParts parts;
    parts.banner = &banner;
    parts.reason = &AddLabel(banner, "Reason", TopLeft(40, 96, 1040, 70), "", 30, platform::TextAlignment::MiddleLeft,
                             Theme::TextDim);
    parts.closeButton = &AddButton(
        banner, "Close", TopLeft(1120, 55, 240, 80), Key{"Close"}, [&banner] { banner.SetActive(false); },
        Theme::AccentDark);
    banner.SetActive(false);
    return parts;
}

void AddSaveNoticeFeature(SceneContext& context) {
    const SaveNoticeParts parts = BuildSaveNotice(context.Canvas());
    context.layers.Place(Layer::Prompts, *parts.banner);
    parts.banner->AddComponent<Closable>(parts.closeButton);
    auto& notice = parts.banner->AddComponent<SaveNotice>();
    notice.reason = parts.reason;
    notice.Follow(*context.managers.player);
}

}  // namespace scene
