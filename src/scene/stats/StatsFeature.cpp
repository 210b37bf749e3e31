#include "scene/stats/StatsFeature.h"

#include "catalogue/mainDB.h"
#include "history/DropHistory.h"
#include "platform/core/Log.h"
#include "platform/widgets/Button.h"
#include "scene/common/SceneContext.h"
#include "scene/common/UiFactory.h"
#include "scene/stats/StatsScreen.h"
#include "scene/stats/StatsView.h"
#include "ui/Closable.h"

namespace scene {

void AddStatsFeature(SceneContext& context) {
    const StatsScreenParts parts = BuildStatsScreen(context.Canvas());
    context.layers.Place(Layer::Screens, *parts.screen);
    parts.screen->AddComponent<Closable>(parts.close);
    StatsView& view = parts.screen->AddComponent<StatsView>();
    view.parts = parts;
    view.waitForRead = context.headless;
    if (const mainDB* catalogue = context.managers.catalogue)
        for (size_t r = 0; r < view.rarityColors.size(); ++r)
            view.rarityColors[r] = catalogue->RarityColorOf(static_cast<mainDBTypes::RarityGradation>(r));
    if (context.managers.history) view.Follow(*context.managers.history);
    platform::GameObject* screen = parts.screen;
    parts.close->onClick.AddListener([screen] { screen->SetActive(false); });

    platform::GameObject* card = context.pages.Find("Account/Progress");
    if (!card) {
        platform::Log::Error("The account page has no progress card; the statistics screen cannot be opened");
        return;
    }
    StatsView* shown = &view;
    AddButton(
        *card, "Statistics", At(440, 195, 380, 80), Key{"StatsOpen"}, [shown] { shown->Open(); }, Theme::AccentDark);
}

}  // namespace scene
