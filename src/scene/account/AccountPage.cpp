#include "scene/account/AccountPage.h"

#include "catalogue/PlayerData.h"
#include "localization/LocalizedFormat.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "scene/common/PageArea.h"
#include "scene/common/UiFactory.h"
#include "ui/CentreActiveRow.h"
#include "ui/ChoiceMarker.h"
#include "ui/InputLimitNote.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr float CardHeight = 780;
constexpr int PickerColumns = 6;
constexpr float SlotSize = 150;
constexpr float SlotGap = 24;
// Sets both the cap on the field and the number shown in its note, so the two agree.
constexpr int FieldLimit = 24;

// A field of the profile with its caption above it and, at the caption's right end, the note that
// appears when typing reaches the field's limit.
platform::InputField& AddProfileField(platform::GameObject& card, const std::string& name, Key caption, Key placeholder,
                                      float y) {
    // The caption and the limit note share one box, aligned to opposite ends. The box's lower
    // edge, y + 60 - 22, meets the field's upper edge, y + 38; for the name field at y = -140 both
    // lie at -102.
    AddLabel(card, name + "Caption", At(0, y + 60, 600, 44), std::move(caption), 30,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    platform::InputField& field = AddInputField(card, name, At(0, y, 600, 76), std::move(placeholder));
    field.characterLimit = FieldLimit;
    platform::Text& note = AddLabel(card, name + "Limit", At(0, y + 60, 600, 44), "", 26,
                                    platform::TextAlignment::MiddleRight, Theme::Accent);
    note.Object().AddComponent<LocalizedFormat>("At most {0} characters", std::to_string(FieldLimit), &note);
    // Added to the card, which thus carries one of these per field, each tied to its own field and
    // note.
    auto& limit = card.AddComponent<InputLimitNote>();
    limit.field = &field;
    limit.note = &note.Object();
    return field;
}

void BuildProfileCard(platform::GameObject& page, AccountPageParts& parts) {
    platform::GameObject& card = AddPanel(page, "Profile", At(-690, 0, 700, CardHeight)).Object();
    parts.bgSprite = &AddImage(card, "AvatarBackdrop", Fill(), "");
    // Lets the picture stretch over the whole card whatever its proportions; the low alpha below
    // keeps it faint behind the controls.
    parts.bgSprite->preserveAspect = false;
    parts.bgSprite->color = {1, 1, 1, 0.12f};
    // A radius of half the side, 330 / 2 = 165, turns the panel into a disc; the 300-unit avatar
    // on top leaves a rim of 15.
    AddPanel(card, "AvatarRing", At(0, 205, 330, 330), Theme::Accent, 165);
    parts.avatarImage = &AddImage(card, "Avatar", At(0, 205, 300, 300));
    AddButton(card, "ChangeAvatar", At(0, 0, 400, 80), Key{"ChangeAvatar"}, nullptr);
    // Slot 1 is the name and slot 0 the id, the reverse of their order on the card. The array goes
    // to AccountEngine as it is, so swapping the slots would swap the two texts there.
    parts.userProperties[1] = &AddProfileField(card, "Name", Key{"PlayerName"}, Key{"TypeYourName"}, -140);
    parts.userProperties[0] = &AddProfileField(card, "Id", Key{"PlayerId"}, Key{"TypeYourId"}, -275);
}

void BuildProgressCard(platform::GameObject& page, AccountPageParts& parts) {
    platform::GameObject& card = AddPanel(page, "Progress", At(370, 0, 1300, CardHeight)).Object();
    parts.titleImage = &AddImage(card, "TitleBadge", At(-430, 180, 260, 260));
    AddLabel(card, "LevelCaption", At(120, 290, 700, 50), Key{"Level"}, 34, platform::TextAlignment::MiddleLeft,
             Theme::TextDim);
    parts.lvl =
        &AddLabel(card, "Level", At(120, 200, 700, 120), "1", 110, platform::TextAlignment::MiddleLeft, Theme::Accent);
    parts.titleName = &AddLabel(card, "TitleName", At(120, 105, 700, 64), "", 48, platform::TextAlignment::MiddleLeft);
    parts.lvlSlider = &AddProgressBar(card, "LevelProgress", At(0, -20, 1100, 40));
    parts.lvlInfo = &AddLabel(card, "LevelInfo", At(0, -80, 1100, 50), "", 34, platform::TextAlignment::MiddleRight,
                              Theme::TextDim);

    platform::Text& caption = AddLabel(card, "RewardsCaption", At(0, -160, 1100, 50), Key{"OneTimeRewards"}, 32,
                                       platform::TextAlignment::MiddleLeft, Theme::TextDim);
    parts.vk = &AddButton(card, "Community", At(-370, -270, 340, 110), Key{"JoinCommunity"}, nullptr).Object();
    parts.tg = &AddButton(card, "Channel", At(0, -270, 340, 110), Key{"FollowChannel"}, nullptr).Object();
    parts.pm = &AddButton(card, "Rate", At(370, -270, 340, 110), Key{"RateGame"}, nullptr).Object();
    auto& rewards = card.AddComponent<ui::CentreActiveRow>();
    rewards.members = {parts.vk, parts.tg, parts.pm};
    rewards.pitch = 370;
    rewards.caption = &caption.Object();
}

void BuildAvatarChanger(platform::GameObject& page, AccountPageParts& parts, size_t avatarCount) {
    platform::GameObject& changer = AddPanel(page, "AvatarChanger", Fill(), Theme::Shade, 0).Object();
    parts.avatarChanger = &changer;
    const int rows = static_cast<int>((avatarCount + PickerColumns - 1) / PickerColumns);
    const float width = PickerColumns * SlotSize + (PickerColumns - 1) * SlotGap + 120;
    const float height = rows * SlotSize + (rows - 1) * SlotGap + 220;
    platform::GameObject& box = AddPanel(changer, "Box", At(0, 0, width, height)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Caption", TopLeft(60, 30, width - 240, 70), Key{"ChooseAvatar"}, 44,
             platform::TextAlignment::MiddleLeft);
    AddButton(box, "Close", {{1, 1}, {1, 1}, {1, 1}, {-30, -30}, {80, 80}}, "X", nullptr);
    // The frame round the avatar worn lies in a twin of the grid, drawn behind it: every child of the
    // grid is an avatar slot.
    platform::GameObject& marks = AddObject(box, "Marks", TopLeft(60, 140, width - 120, height - 200));
    platform::GameObject& grid = AddObject(box, "Avatars", TopLeft(60, 140, width - 120, height - 200));
    parts.avatarPicker = &grid;
    auto& marker = changer.AddComponent<ChoiceMarker>();
    // Avatars are round: the frame is a ring round the one worn.
    marker.margin = 10;
    marker.marker =
        &AddPanel(marks, "Current", TopLeft(0, 0, SlotSize, SlotSize), Theme::Accent, SlotSize / 2 + marker.margin)
             .Object();
    marker.current = [] { return PlayerData::instance ? PlayerData::instance->saveData.avatarID : -1; };
    for (size_t i = 0; i < avatarCount; ++i) {
        const float x = static_cast<float>(i % PickerColumns) * (SlotSize + SlotGap);
        const float y = static_cast<float>(i / PickerColumns) * (SlotSize + SlotGap);
        // The slot's own image is the avatar it offers; the account fills it in on its first frame.
        platform::Image& picture = AddImage(grid, std::to_string(i), TopLeft(x, y, SlotSize, SlotSize));
        picture.raycastTarget = true;
        picture.Object().AddComponent<platform::Button>();
        AddPressFeedback(picture.Object());
        marker.choices.push_back(&picture.Object());
    }
}

}  // namespace

AccountPageParts BuildAccountPage(platform::GameObject& pages, size_t avatarCount) {
    AccountPageParts parts;
    parts.page = &AddObject(pages, "Account", PageArea());
    // The two cards side by side need the reference page's width; a narrower canvas shows them smaller.
    auto& fit = parts.page->AddComponent<ShrinkToFit>();
    fit.margin = 0;
    fit.minimumSize = {2120, CardHeight + 20};
    BuildProfileCard(*parts.page, parts);
    BuildProgressCard(*parts.page, parts);
    BuildAvatarChanger(*parts.page, parts, avatarCount);
    return parts;
}

}  // namespace scene
