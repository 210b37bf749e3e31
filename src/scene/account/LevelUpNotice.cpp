#include "scene/account/LevelUpNotice.h"

#include <string>

#include "catalogue/AccountEngine.h"
#include "catalogue/mainDB.h"
#include "localization/Localize.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"
#include "ui/Toast.h"

namespace scene {
namespace {

constexpr float Width = 820;
constexpr float Height = 200;
constexpr float BadgeSize = 160;
constexpr double ShownSeconds = 3;

}  // namespace

void LevelUpNotice::Follow(AccountEngine& account) {
    levelUp = account.OnLevelUp.Subscribe([this](int levelIndex) { pending = levelIndex; });
}

void LevelUpNotice::Show(int levelIndex) {
    if (badge && catalogue) badge->sprite = catalogue->UserTitleAt(levelIndex);
    if (level) level->text = LocalizeFormat("Level {0}", std::to_string(levelIndex + 1));
    if (title && catalogue) title->text = AccountEngine::LocalizedTitle(catalogue->TitleAt(levelIndex).name);
    if (auto* toast = panel ? panel->GetComponent<ui::Toast>() : nullptr) toast->Show();
    if (sound) sound->Play();
}

void LevelUpNotice::OnFrame() {
    if (!pending) return;
    calm = busy && busy() ? 0 : calm + 1;
    if (calm < CalmFrames) return;
    calm = 0;
    const int levelIndex = *pending;
    pending.reset();
    Show(levelIndex);
}

LevelUpNotice& BuildLevelUpNotice(platform::GameObject& canvas) {
    // The holder stays active (it waits out the spins); only its panel shows and hides.
    platform::GameObject& holder = AddObject(canvas, "LevelUpNotice", At(0, 200, Width, Height));
    auto& notice = holder.AddComponent<LevelUpNotice>();
    platform::Image& frame = AddPanel(holder, "Panel", Fill(), Theme::Accent, 36);
    frame.raycastTarget = false;
    platform::Image& inside = AddPanel(frame.Object(), "Inside", Fill(4), Theme::Backdrop, 33);
    inside.raycastTarget = false;
    notice.panel = &frame.Object();
    notice.panel->AddComponent<ui::Toast>().seconds = ShownSeconds;
    notice.badge = &AddImage(inside.Object(), "Badge", TopLeft(24, (Height - 8 - BadgeSize) / 2, BadgeSize, BadgeSize));
    notice.badge->raycastTarget = false;
    const float textX = 24 + BadgeSize + 24;
    const float textWidth = Width - 8 - textX - 24;
    notice.level = &AddLabel(inside.Object(), "Level", TopLeft(textX, 18, textWidth, 90), "", 64,
                             platform::TextAlignment::MiddleLeft, Theme::Accent);
    notice.level->overflow = platform::TextOverflow::ShrinkToFit;
    notice.title = &AddLabel(inside.Object(), "Title", TopLeft(textX, 108, textWidth, 66), "", 40,
                             platform::TextAlignment::MiddleLeft);
    notice.title->overflow = platform::TextOverflow::ShrinkToFit;
    notice.title->wordWrap = false;
    notice.sound = &holder.AddComponent<platform::AudioSource>();
    notice.panel->SetActive(false);
    return notice;
}

}  // namespace scene
