#include "scene/rewards/RewardCaseNotice.h"

#include "localization/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"
#include "ui/LiveText.h"
#include "ui/Toast.h"

namespace scene {

void RewardCaseNotice::Show(std::string name, const platform::Sprite& picture) {
    caseName = std::move(name);
    if (icon) icon->sprite = picture;
    if (auto* toast = Object().GetComponent<ui::Toast>()) toast->Show();
}

std::string RewardCaseNotice::Message() const { return LocalizeFormat("Added: {0}", caseName); }

RewardCaseNotice& BuildRewardCaseNotice(platform::GameObject& panel) {
    // In the band between the panel's box and the bottom edge, clear of its caption and cards.
    platform::Image& frame = AddPanel(panel, "CaseAdded", At(0, -482, 1000, 96), Theme::Accent, 46);
    frame.raycastTarget = false;
    platform::GameObject& root = frame.Object();
    platform::Image& inside = AddPanel(root, "Inside", Fill(3), Theme::PanelRaised, 43);
    inside.raycastTarget = false;
    platform::Image& picture = AddImage(inside.Object(), "Icon", TopLeft(24, 8, 80, 80));
    picture.raycastTarget = false;
    platform::Text& message =
        AddLabel(inside.Object(), "Message", TopLeft(124, 8, 840, 80), "", 38, platform::TextAlignment::MiddleLeft);
    message.overflow = platform::TextOverflow::ShrinkToFit;
    message.raycastTarget = false;
    root.AddComponent<ui::Toast>().seconds = 4;
    auto& notice = root.AddComponent<RewardCaseNotice>();
    notice.icon = &picture;
    const RewardCaseNotice* shown = &notice;
    message.Object().AddComponent<ui::LiveText>([shown] { return shown->Message(); }, &message);
    root.SetActive(false);
    return notice;
}

}  // namespace scene
