#include "scene/rewards/RewardsPanel.h"

#include <cmath>
#include <cstdio>

#include "ads/AdReadyLabel.h"
#include "ads/RewardedPlacement.h"
#include "localization/LocalizedText.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/DimUntilAdReady.h"
#include "scene/common/UiFactory.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr float CardWidth = 320;
constexpr float CardGap = 16;
constexpr float CardHeight = 560;

// A silhouette, not black: it stays readable on the card's dark panel, lit by the glow behind it.
constexpr platform::Color MysteryShade = platform::Color::FromBytes(22, 16, 34, 235);

// Takes a share from 0 to 1 and keeps one decimal: 0.125 becomes "12.5%".
std::string Percent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", share * 100);
    return text;
}

void BuildCard(platform::GameObject& row, const RewardCard& card, float x) {
    platform::GameObject& box = AddPanel(row, card.name, At(x, 0, CardWidth, CardHeight), Theme::PanelRaised).Object();
    AddImage(box, "Icon", At(0, 160, 280, 190), card.icon.name).color = card.iconTint;
    if (!card.silhouette.name.empty())
        AddImage(box, "Silhouette", At(0, 160, 250, 170), card.silhouette.name).color = MysteryShade;
    // Names and rare prizes run to two lines in narrow windows and in Russian: they shrink to fit
    // rather than lose their second line.
    auto fitted = [](platform::Text& label) { label.overflow = platform::TextOverflow::ShrinkToFit; };
    if (card.describedByKeys) {
        fitted(AddLabel(box, "Name", At(0, 30, CardWidth - 30, 80), Key{card.common}, 30));
        fitted(AddLabel(box, "Rare", At(0, -70, CardWidth - 30, 90), Key{card.rare}, 26,
                        platform::TextAlignment::MiddleCenter, Theme::Accent));
    } else {
        fitted(AddLabel(box, "Name", At(0, 30, CardWidth - 30, 80), card.common, 30));
        AddLabel(box, "RareCaption", At(0, -40, CardWidth - 30, 40), Key{"RewardRare"}, 24,
                 platform::TextAlignment::MiddleCenter, Theme::TextDim);
        fitted(AddLabel(box, "Rare", At(0, -85, CardWidth - 30, 60), card.rare, 26,
                        platform::TextAlignment::MiddleCenter, Theme::Accent));
        AddLabel(box, "Chance", At(0, -132, CardWidth - 30, 36), Percent(card.rareChance), 24,
                 platform::TextAlignment::MiddleCenter, Theme::TextDim);
    }
    RewardedPlacement* placement = card.placement;
    platform::Button& watch = AddButton(
        box, "Watch", At(0, -205, CardWidth - 50, 90), Key{"Loading"}, [placement] { placement->ShowRewardedAd(); },
        Theme::AccentDark);
    platform::GameObject* label = watch.Object().ChildNamed("Label");
    watch.Object().AddComponent<AdReadyLabel>(placement, label ? label->GetComponent<LocalizedText>() : nullptr);
    DimUntilAdReady(watch, *placement);
}

}  // namespace

RewardsPanelParts BuildRewardsPanel(platform::GameObject& canvas, platform::GameObject& topBar,
                                    const std::vector<RewardCard>& cards) {
    RewardsPanelParts parts;
    platform::GameObject& panel = AddPanel(canvas, "RewardsPanel", Fill(), Theme::Shade, 0).Object();
    parts.panel = &panel;
    const float rowWidth = static_cast<float>(cards.size()) * (CardWidth + CardGap) - CardGap;
    platform::GameObject& box = AddPanel(panel, "Box", At(0, 0, rowWidth + 100, 860)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Caption", At(0, 365, rowWidth, 80), Key{"FreeRewardsCaption"}, 56,
             platform::TextAlignment::MiddleCenter, Theme::Accent);
    AddLabel(box, "Hint", At(0, 295, rowWidth, 50), Key{"FreeRewardsHint"}, 32, platform::TextAlignment::MiddleCenter,
             Theme::TextDim);
    platform::GameObject& row = AddObject(box, "Cards", At(0, -20, rowWidth, CardHeight));
    for (size_t i = 0; i < cards.size(); ++i)
        BuildCard(row, cards[i], -rowWidth / 2 + CardWidth / 2 + static_cast<float>(i) * (CardWidth + CardGap));
    platform::GameObject* shown = &panel;
    parts.closeButton =
        &AddButton(box, "Close", At(0, -370, 300, 76), Key{"Close"}, [shown] { shown->SetActive(false); });
    panel.SetActive(false);

    platform::RectLayout openRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-400, 0}, {330, 84}};
    parts.openButton = &AddButton(
        topBar, "FreeRewards", openRect, Key{"FreeRewardsOpen"}, [shown] { shown->SetActive(true); },
        Theme::AccentDark);
    return parts;
}

}  // namespace scene
