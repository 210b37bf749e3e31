#include "scene/settings/SettingsPage.h"

#include <iterator>
#include <string>

#include "ads/SendAnalyticsEvent.h"
#include "localization/ChangeLanguage.h"
#include "localization/LocalizationManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "scene/common/PageArea.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "sound/SoundOptions.h"
#include "ui/ChoiceMarker.h"
#include "ui/FullScreenOption.h"

namespace scene {
namespace {

constexpr float RowWidth = 1300;
constexpr float CaptionX = -RowWidth / 2 + 280;
constexpr float CaptionWidth = 560;
// Check boxes line up with the left end of the language buttons and the volume slider.
constexpr float CheckX = -10 + 42;
// Seven rows share the page's height, so each control is a little lower than a tab.
constexpr float ControlHeight = 84;

constexpr const char* Languages[] = {"en_US", "ru_RU"};

int CurrentLanguageIndex() {
    if (!LocalizationManager::instance) return -1;
    const std::string& current = LocalizationManager::instance->CurrentLanguage();
    for (size_t i = 0; i < std::size(Languages); ++i)
        if (current == Languages[i]) return static_cast<int>(i);
    return -1;
}

void BuildLanguageRow(platform::GameObject& card, float y) {
    AddLabel(card, "LanguageCaption", At(CaptionX, y, CaptionWidth, 60), Key{"SettingsLanguage"}, 38,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    auto& change = card.AddComponent<ChangeLanguage>();
    ChangeLanguage* handler = &change;
    // Built before the buttons, so the frame round the language in use is drawn behind them.
    auto& marker = card.AddComponent<ChoiceMarker>();
    marker.marker =
        &AddPanel(card, "CurrentLanguage", At(160, y, 340, ControlHeight), Theme::Accent, Theme::Radius + 6).Object();
    marker.margin = 6;
    marker.current = CurrentLanguageIndex;
    marker.choices = {&AddButton(card, "English", At(160, y, 340, ControlHeight), Key{"LanguageEnglish"},
                                 [handler] { handler->Change(Languages[0]); })
                           .Object(),
                      &AddButton(card, "Russian", At(530, y, 340, ControlHeight), Key{"LanguageRussian"}, [handler] {
                           handler->Change(Languages[1]);
                       }).Object()};
}

// A check box beside its caption; the caller wires what it switches.
platform::Button& AddCheckRow(platform::GameObject& card, const std::string& name, Key caption, float y,
                              platform::GameObject*& checkMark) {
    AddLabel(card, name + "Caption", At(CaptionX, y, CaptionWidth, 60), std::move(caption), 38,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    platform::Button& toggle = AddButton(card, name, At(CheckX, y, ControlHeight, ControlHeight), "", nullptr);
    checkMark = &AddPanel(toggle.Object(), "Check", Fill(22), Theme::Accent, 10).Object();
    checkMark->GetComponent<platform::Image>()->raycastTarget = false;
    return toggle;
}

// Full screen, as F11 switches it; the choice is kept for the next start.
void BuildFullScreenRow(platform::GameObject& card, float y) {
    auto& option = card.AddComponent<FullScreenOption>();
    FullScreenOption* handler = &option;
    AddCheckRow(card, "FullScreen", Key{"SettingsFullScreen"}, y, option.checkMark).onClick.AddListener([handler] {
        handler->Toggle();
    });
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
    AddHoverFeedback(volume.Object());
    volume.onValueChanged.AddListener([sound](float value) { sound->SetVolume(value); });
    options.volumeSlider = &volume;

    AddCheckRow(card, "MuteUnfocused", Key{"SettingsMuteUnfocused"}, muteY, options.muteCheckMark)
        .onClick.AddListener([sound] { sound->ToggleMuteWhenUnfocused(); });
}

// The player's choice to keep the local usage log; the check mark shows it.
void BuildAnalyticsRow(platform::GameObject& card, float y) {
    platform::GameObject* check = nullptr;
    platform::Button& toggle = AddCheckRow(card, "Analytics", Key{"SettingsAnalytics"}, y, check);
    check->SetActive(SendAnalyticsEvent::IsOn());
    toggle.onClick.AddListener([check] {
        SendAnalyticsEvent::SetOn(!SendAnalyticsEvent::IsOn());
        check->SetActive(SendAnalyticsEvent::IsOn());
    });
}

// Fast spins: every spin's strip runs several physics steps a frame and stops on the same cell.
void BuildFastSpinsRow(platform::GameObject& card, float y, const SceneLinks& links) {
    platform::GameObject* check = nullptr;
    platform::Button& toggle = AddCheckRow(card, "FastSpins", Key{"SettingsFastSpins"}, y, check);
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
    // Seven rows 108 apart; the bottom one (-324) is the save file's, added by its own feature.
    BuildLanguageRow(card, 324);
    BuildFullScreenRow(card, 216);
    BuildFastSpinsRow(card, 108, links);
    BuildSoundRows(card, 0, -108);
    BuildAnalyticsRow(card, -216);
    return page;
}

}  // namespace scene
