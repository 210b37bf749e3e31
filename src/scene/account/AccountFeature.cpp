#include "scene/account/AccountFeature.h"

#include "catalogue/AccountEngine.h"
#include "catalogue/mainDB.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"
#include "scene/account/AccountPage.h"
#include "scene/account/LevelUpNotice.h"
#include "scene/common/GainText.h"
#include "scene/common/GameSettings.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "ui/Closable.h"
#include "ui/EscapeToClose.h"
#include "ui/Toast.h"

namespace scene {
namespace {

// The notice hanging from the top bar, framed in the accent; it takes no pointer input, so it never
// blocks a control it passes over. Every gain that says what it gave says it here.
struct RewardNotice {
    // Both pointers must be set before Show is called, which BuildRewardNotice sees to. Copies of
    // the struct point to the same widgets, so a listener can hold one by value.
    ui::Toast* toast = nullptr;
    platform::Text* text = nullptr;

    void Show(const std::string& said) const {
        text->text = said;
        toast->Show();
    }
};

RewardNotice BuildRewardNotice(platform::GameObject& canvas) {
    platform::Image& panel = AddPanel(canvas, "RewardNotice", At(0, 362, 900, 92), Theme::Accent, 46);
    panel.raycastTarget = false;
    platform::Image& inside = AddPanel(panel.Object(), "Inside", Fill(3), Theme::Backdrop, 43);
    inside.raycastTarget = false;
    RewardNotice notice;
    notice.toast = &panel.Object().AddComponent<ui::Toast>();
    notice.toast->seconds = 3;
    notice.text =
        &AddLabel(inside.Object(), "Text", Fill(12), "", 40, platform::TextAlignment::MiddleCenter, Theme::Accent);
    panel.Object().SetActive(false);
    return notice;
}

void WireAccount(AccountEngine& account, const AccountPageParts& page, const TopBarParts& top,
                 const GameSettings& settings, const RewardNotice& notice) {
    account.avatarImage = page.avatarImage;
    account.bgSprite = page.bgSprite;
    account.userProperties = page.userProperties;
    account.avatar = page.avatarPicker;
    account.avatarMain = page.avatarChanger;
    account.lvlSlider = page.lvlSlider;
    account.gold = top.gold;
    account.coin = top.coin;
    account.lvl = page.lvl;
    account.lvlInfo = page.lvlInfo;
    account.titleName = page.titleName;
    account.titleImage = page.titleImage;
    account.vk = page.vk;
    account.tg = page.tg;
    account.pm = page.pm;
    account.links = settings.rewardLinks;

    AccountEngine* engine = &account;
    OnClick(page.vk, [engine] { engine->SubVK(); });
    OnClick(page.tg, [engine] { engine->SubTG(); });
    OnClick(page.pm, [engine] { engine->RateGame(); });
    // What a one-time reward pays, said the moment it is taken.
    for (platform::GameObject* reward : {page.vk, page.tg, page.pm})
        OnClick(reward, [notice] {
            notice.Show(GainedCurrencyText(AccountEngine::RewardAmount, AccountEngine::RewardAmount));
        });
    OnClick(page.page->Find("Profile/ChangeAvatar"), [engine] { engine->OpenAvatarChanger(); });
    OnClick(page.avatarChanger->Find("Box/Close"), [engine] { engine->CloseAvatarChanger(); });
    for (size_t i = 0; i < page.avatarPicker->ChildCount(); ++i)
        OnClick(page.avatarPicker->Child(i), [engine, i] { engine->ChangeAvatar(static_cast<int>(i)); });
    for (platform::InputField* field : page.userProperties)
        field->onEndEdit.AddListener([engine](const std::string&) { engine->UpdateName(); });
}

}  // namespace

void AddAccountFeature(SceneContext& context) {
    const AccountPageParts page = BuildAccountPage(context.pages, context.managers.catalogue->avatars.size());
    context.tabPages.push_back(page.page);
    // The avatar changer opens over its page, inside the page area.
    page.avatarChanger->AddComponent<Closable>(page.avatarChanger->Find("Box/Close")->GetComponent<platform::Button>());
    const RewardNotice notice = BuildRewardNotice(context.Canvas());
    // Over the page and its bars, under every menu, screen and panel; whatever Escape would close
    // (the avatar changer within the page included) ends its stay, so it never hides a title.
    context.layers.Place(Layer::Bars, notice.toast->Object());
    platform::GameObject* canvas = &context.Canvas();
    notice.toast->covered = [canvas] {
        const auto* escape = canvas->GetComponent<EscapeToClose>();
        return escape && escape->TopPanel() != nullptr;
    };
    WireAccount(*context.managers.account, page, context.topBar, context.settings, notice);
    context.links.showNotice = [notice](const std::string& said) { notice.Show(said); };
    LevelUpNotice& levelUp = BuildLevelUpNotice(context.Canvas());
    context.layers.Place(Layer::Prompts, levelUp.Object());
    levelUp.catalogue = context.managers.catalogue;
    levelUp.Follow(*context.managers.account);
}

}  // namespace scene
