#include "scene/settings/SettingsPage.h"

#include <algorithm>
#include <string>

#include "ads/SendAnalyticsEvent.h"
#include "localization/ChangeLanguage.h"
#include "localization/LocalizationManager.h"
#include "localization/Localize.h"
#include "localization/OfferedLanguages.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "scene/common/PageArea.h"
#include "scene/common/SceneContext.h"
#include "scene/common/SettingsCardLayout.h"
#include "scene/common/UiFactory.h"
#include "sound/SoundOptions.h"
#include "ui/ChoiceMarker.h"
#include "ui/Closable.h"
#include "ui/FullScreenOption.h"
#include "ui/InterfaceScaleOption.h"
#include "ui/LiveText.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr float RowWidth = SettingsRowWidth;
constexpr float CaptionX = SettingsCaptionX;
constexpr float CaptionWidth = 560;
// Check boxes line up with the left end of the language buttons and the volume slider.
constexpr float CheckX = -10 + 42;
// Eight rows share the page's height, so each control is a little lower than a tab.
constexpr float ControlHeight = 84;
constexpr float ScaleChoiceWidth = 220;
constexpr float ScaleChoiceGap = 25;

// The language chooser: the offered languages two to a row, each named in its own language.
constexpr int ChooserColumns = 2;
constexpr float ChoiceWidth = 420;
constexpr float ChoiceGap = 30;

int CurrentLanguageIndex() {
    return LocalizationManager::instance ? OfferedLanguageIndex(LocalizationManager::instance->CurrentLanguage()) : -1;
}

std::string CurrentLanguageName() {
    const int index = CurrentLanguageIndex();
    // The mark says the row opens a list.
    return index < 0 ? std::string() : Localize(std::string(OfferedLanguages()[index].nameKey)) + "  ▾";
}

// A panel over the page with a button per offered language; picking one switches to it and closes.
void BuildLanguageChooser(platform::GameObject& page, ChangeLanguage& change) {
    platform::GameObject& chooser = AddPanel(page, "LanguageChooser", Fill(), Theme::Shade, 0).Object();
    const size_t count = OfferedLanguages().size();
    const int rows = static_cast<int>((count + ChooserColumns - 1) / ChooserColumns);
    const float gridWidth = ChooserColumns * ChoiceWidth + (ChooserColumns - 1) * ChoiceGap;
    const float gridHeight = rows * ControlHeight + (rows - 1) * ChoiceGap;
    const float width = gridWidth + 120, height = gridHeight + 220;
    platform::GameObject& box = AddPanel(chooser, "Box", At(0, 0, width, height)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Caption", TopLeft(60, 30, width - 240, 70), Key{"SettingsLanguage"}, 44,
             platform::TextAlignment::MiddleLeft);
    platform::Button& close = AddButton(box, "Close", {{1, 1}, {1, 1}, {1, 1}, {-30, -30}, {80, 80}}, "X", nullptr);
    platform::GameObject* chooserObject = &chooser;
    close.onClick.AddListener([chooserObject] { chooserObject->SetActive(false); });
    chooser.AddComponent<Closable>(&close);
    // The frame round the language in use lies in a twin of the grid, drawn behind it.
    platform::GameObject& marks = AddObject(box, "Marks", TopLeft(60, 140, gridWidth, gridHeight));
    platform::GameObject& grid = AddObject(box, "Languages", TopLeft(60, 140, gridWidth, gridHeight));
    auto& marker = chooser.AddComponent<ChoiceMarker>();
    marker.margin = 6;
    marker.marker =
        &AddPanel(marks, "CurrentLanguage", TopLeft(0, 0, ChoiceWidth, ControlHeight), Theme::Accent, Theme::Radius + 6)
             .Object();
    marker.current = CurrentLanguageIndex;
    ChangeLanguage* handler = &change;
    for (size_t i = 0; i < count; ++i) {
        const OfferedLanguage& language = OfferedLanguages()[i];
        const float x = static_cast<float>(i % ChooserColumns) * (ChoiceWidth + ChoiceGap);
        const float y = static_cast<float>(i / ChooserColumns) * (ControlHeight + ChoiceGap);
        platform::Button& choice = AddButton(
            grid, std::string(language.objectName), TopLeft(x, y, ChoiceWidth, ControlHeight),
            Key{std::string(language.nameKey)}, [handler, chooserObject, table = std::string(language.table)] {
                handler->Change(table);
                chooserObject->SetActive(false);
            });
        marker.choices.push_back(&choice.Object());
    }
    chooser.SetActive(false);
}

// The language in use, by its own name; pressing it opens the chooser.
void BuildLanguageRow(platform::GameObject& page, platform::GameObject& card, float y) {
    AddLabel(card, "LanguageCaption", At(CaptionX, y, CaptionWidth, 60), Key{"SettingsLanguage"}, 38,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    auto& change = card.AddComponent<ChangeLanguage>();
    BuildLanguageChooser(page, change);
    platform::GameObject* chooser = page.Find("LanguageChooser");
    platform::Button& open =
        AddButton(card, "Language", At(345, y, 710, ControlHeight), "", [chooser] { chooser->SetActive(true); });
    platform::Text& label = AddLabel(open.Object(), "Label", Fill(12), "", 34);
    open.Object().AddComponent<ui::LiveText>(CurrentLanguageName, &label);
}

std::string ScaleCaption(const InterfaceScaleOption& option) {
    const std::string caption = Localize("SettingsScale");
    if (option.InForce() == option.Chosen()) return caption;
    const std::string limit =
        LocalizeFormat("SettingsScaleLimited", InterfaceScaleOption::PercentText(option.InForce()));
    return caption + "\n<size=26>" + limit + "</size>";
}

// The three scales side by side under the language button's span; a frame marks the chosen one, and
// the caption says when the window holds only a smaller one.
void BuildScaleRow(platform::GameObject& card, InterfaceScaleOption& option, float y) {
    platform::Text& caption = AddLabel(card, "ScaleCaption", At(CaptionX, y, CaptionWidth, ControlHeight), "", 38,
                                       platform::TextAlignment::MiddleLeft, Theme::TextDim);
    const InterfaceScaleOption* shown = &option;
    caption.Object().AddComponent<ui::LiveText>([shown] { return ScaleCaption(*shown); }, &caption);
    const size_t count = InterfaceScalePreference::Offered.size();
    const float width = static_cast<float>(count) * (ScaleChoiceWidth + ScaleChoiceGap) - ScaleChoiceGap;
    platform::GameObject& marks = AddObject(card, "ScaleMarks", At(345, y, width, ControlHeight));
    platform::GameObject& row = AddObject(card, "Scale", At(345, y, width, ControlHeight));
    auto& marker = row.AddComponent<ChoiceMarker>();
    marker.margin = 6;
    marker.marker =
        &AddPanel(marks, "Chosen", TopLeft(0, 0, ScaleChoiceWidth, ControlHeight), Theme::Accent, Theme::Radius + 6)
             .Object();
    marker.current = [shown] {
        const auto& offered = InterfaceScalePreference::Offered;
        return static_cast<int>(std::ranges::find(offered, shown->Chosen()) - offered.begin());
    };
    InterfaceScaleOption* handler = &option;
    for (size_t i = 0; i < count; ++i) {
        const int percent = InterfaceScalePreference::Offered[i];
        const float x = static_cast<float>(i) * (ScaleChoiceWidth + ScaleChoiceGap);
        platform::Button& choice =
            AddButton(row, std::to_string(percent), TopLeft(x, 0, ScaleChoiceWidth, ControlHeight),
                      InterfaceScaleOption::PercentText(percent), [handler, percent] { handler->Choose(percent); });
        marker.choices.push_back(&choice.Object());
    }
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

platform::GameObject& BuildSettingsPage(platform::GameObject& pages, const SceneLinks& links,
                                        InterfaceScaleOption& scale) {
    platform::GameObject& page = AddObject(pages, "Settings", PageArea());
    platform::GameObject& card = AddPanel(page, "Card", At(0, 0, RowWidth + 200, 800)).Object();
    card.AddComponent<ShrinkToFit>().margin = 10;
    // Eight rows 92 apart; the bottom one (SettingsBottomRowY) is the save file's, added by its own
    // feature.
    BuildLanguageRow(page, card, 322);
    BuildScaleRow(card, scale, 230);
    BuildFullScreenRow(card, 138);
    BuildFastSpinsRow(card, 46, links);
    BuildSoundRows(card, -46, -138);
    BuildAnalyticsRow(card, -230);
    return page;
}

}  // namespace scene
