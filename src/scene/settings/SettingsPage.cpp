#include "scene/settings/SettingsPage.h"

#include "ads/SendAnalyticsEvent.h"
#include "localization/ChangeLanguage.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "scene/common/PageArea.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "sound/SoundOptions.h"

namespace scene {
namespace {

constexpr float RowWidth = 1300;
constexpr float CaptionX = -RowWidth / 2 + 280;
constexpr float CaptionWidth = 560;

void BuildLanguageRow(platform::GameObject& card, float y) {
    AddLabel(card, "LanguageCaption", At(CaptionX, y, CaptionWidth, 60), Key{"SettingsLanguage"}, 38,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    auto& change = card.AddComponent<ChangeLanguage>();
    ChangeLanguage* handler = &change;
    AddButton(card, "English", At(160, y, 340, 96), Key{"LanguageEnglish"}, [handler] { handler->Change("en_US"); });
    AddButton(card, "Russian", At(530, y, 340, 96), Key{"LanguageRussian"}, [handler] { handler->Change("ru_RU"); });
}

void BuildSoundRows(platform::GameObject& card, float volumeY, float muteY) {
    auto& options = card.AddComponent<SoundOptions>();
    SoundOptions* sound = &options;
    AddLabel(card, "VolumeCaption", At(CaptionX, volumeY, CaptionWidth, 60), Key{"SettingsVolume"}, 38,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    platform::Slider& volume = AddProgressBar(card, "Volume", At(345, volumeY, 710, 36));
    volume.interactable = true;
    volume.SetWholeNumbers(true);
    volume.SetMaxValue(100);
    volume.handleRect = &AddPanel(volume.Object(), "Handle", At(0, 0, 56, 56), Theme::TextMain, 28).Object();
    volume.onValueChanged.AddListener([sound](float value) { sound->SetVolume(value); });
    options.volumeSlider = &volume;

    AddLabel(card, "MuteCaption", At(CaptionX, muteY, CaptionWidth, 60), Key{"SettingsMuteUnfocused"}, 38,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    platform::Button& toggle =
        AddButton(card, "MuteUnfocused", At(60, muteY, 96, 96), "", [sound] { sound->ToggleMuteWhenUnfocused(); });
    options.muteCheckMark = &AddPanel(toggle.Object(), "Check", Fill(22), Theme::Accent, 10).Object();
    options.muteCheckMark->GetComponent<platform::Image>()->raycastTarget = false;
}

// The player's choice to keep the local usage log; the check mark shows it.
void BuildAnalyticsRow(platform::GameObject& card, float y) {
    AddLabel(card, "AnalyticsCaption", At(CaptionX, y, CaptionWidth, 60), Key{"SettingsAnalytics"}, 38,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    platform::Button& toggle = AddButton(card, "Analytics", At(60, y, 96, 96), "", nullptr);
    platform::GameObject* check = &AddPanel(toggle.Object(), "Check", Fill(22), Theme::Accent, 10).Object();
    check->GetComponent<platform::Image>()->raycastTarget = false;
    check->SetActive(SendAnalyticsEvent::IsOn());
    toggle.onClick.AddListener([check] {
        SendAnalyticsEvent::SetOn(!SendAnalyticsEvent::IsOn());
        check->SetActive(SendAnalyticsEvent::IsOn());
    });
}

// Fast spins: every spin's strip runs several physics steps a frame and stops on the same cell.
void BuildFastSpinsRow(platform::GameObject& card, float y, const SceneLinks& links) {
    AddLabel(card, "FastSpinsCaption", At(CaptionX, y, CaptionWidth, 60), Key{"SettingsFastSpins"}, 38,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    platform::Button& toggle = AddButton(card, "FastSpins", At(60, y, 96, 96), "", nullptr);
    platform::GameObject* check = &AddPanel(toggle.Object(), "Check", Fill(22), Theme::Accent, 10).Object();
    check->GetComponent<platform::Image>()->raycastTarget = false;
    check->SetActive(links.fastSpins());
    toggle.onClick.AddListener([check, isFast = links.fastSpins, setFast = links.setFastSpins] {
        setFast(!isFast());
        check->SetActive(isFast());
    });
}

}  // namespace

platform::GameObject& BuildSettingsPage(platform::GameObject& pages, const SceneLinks& links) {
    platform::GameObject& page = AddObject(pages, "Settings", PageArea());
    platform::GameObject& card = AddPanel(page, "Card", At(0, 0, RowWidth + 200, 780)).Object();
    BuildLanguageRow(card, 300);
    BuildSoundRows(card, 150, 0);
    BuildAnalyticsRow(card, -150);
    BuildFastSpinsRow(card, -300, links);
    return page;
}

}  // namespace scene
