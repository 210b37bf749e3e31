#include "scene/account/AccountFeature.h"

#include "catalogue/AccountEngine.h"
#include "catalogue/mainDB.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/InputField.h"
#include "scene/account/AccountPage.h"
#include "scene/common/GameSettings.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "ui/Closable.h"

namespace scene {
namespace {

void WireAccount(AccountEngine& account, const AccountPageParts& page, const TopBarParts& top,
                 const GameSettings& settings) {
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
    WireAccount(*context.managers.account, page, context.topBar, context.settings);
}

}  // namespace scene
