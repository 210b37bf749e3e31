#include "scene/achievements/AchievementsFeature.h"

#include "catalogue/mainDB.h"
#include "history/DropHistory.h"
#include "localization/Localize.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "scene/achievements/AchievementTracker.h"
#include "scene/achievements/AchievementsScreen.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "ui/Closable.h"

namespace scene {

void AddAchievementsFeature(SceneContext& context) {
    history::DropHistory* history = context.managers.history;
    if (!history || !context.managers.catalogue) return;
    auto& tracker = context.managers.object->AddComponent<AchievementTracker>();
    tracker.files = &context.services.files;
    tracker.catalogue = context.managers.catalogue;
    if (const auto notice = context.links.showNotice)
        tracker.onReached = [notice](const std::string& id) {
            notice(LocalizeFormat("Achievement: {0}", Localize("Achievement_" + id)));
        };
    tracker.Follow(*history);

    AchievementsScreen& screen = BuildAchievementsScreen(context.Canvas(), tracker.Progress().size());
    context.layers.Place(Layer::Screens, screen.Object());
    screen.Object().AddComponent<Closable>(screen.close);
    platform::GameObject* shown = &screen.Object();
    screen.close->onClick.AddListener([shown] { shown->SetActive(false); });
    screen.Follow(tracker);

    platform::GameObject* card = context.pages.Find("Account/Progress");
    if (!card) {
        platform::Log::Error("The account page has no progress card; the achievements cannot be opened");
        return;
    }
    AchievementsScreen* opened = &screen;
    AddButton(
        *card, "Achievements", At(440, 90, 380, 80), Key{"AchievementsOpen"}, [opened] { opened->Open(); },
        Theme::AccentDark);
}

}  // namespace scene
