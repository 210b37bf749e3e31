#include "scene/minigames/MiniGamesFeature.h"

#include "catalogue/mainDB.h"
#include "minigames/casino/Casino.h"
#include "scene/common/SceneContext.h"
#include "scene/minigames/CasinoScreen.h"
#include "scene/minigames/ClickerScreen.h"
#include "scene/minigames/MiniGamesHub.h"
#include "ui/Closable.h"

namespace scene {
namespace {

void AddCasino(SceneContext& context, const MiniGamesHub& hub) {
    Casino* casino = context.managers.casino;
    const CasinoScreenParts screen = BuildCasinoScreen(context.Canvas(), *context.managers.catalogue);
    context.layers.Place(Layer::Screens, *screen.frame.screen);
    // The bet is taken when the strip starts: the screen stays until the spin has paid.
    screen.frame.screen->AddComponent<Closable>(screen.frame.closeButton, [casino] { return !casino->IsSpinning(); });
    screen.oddsPanel->AddComponent<Closable>(screen.oddsCloseButton);
    WireCasino(*casino, *context.managers.casinoOdds, screen);
    HangMiniGame(hub, "Casino", *screen.frame.screen);
}

void AddClicker(SceneContext& context, const MiniGamesHub& hub) {
    const ClickerScreenParts screen = BuildClickerScreen(context.Canvas(), *context.managers.catalogue);
    context.layers.Place(Layer::Screens, *screen.frame.screen);
    screen.frame.screen->AddComponent<Closable>(screen.frame.closeButton);
    WireClicker(*context.managers.clicker, screen);
    HangMiniGame(hub, "Clicker", *screen.frame.screen);
}

}  // namespace

void AddMiniGamesFeature(SceneContext& context) {
    const MiniGamesHub hub = BuildMiniGamesHub(context.pages);
    context.tabPages.push_back(hub.page);
    AddCasino(context, hub);
    AddClicker(context, hub);
    // FIXME: the shooting range and the bomb code are not hung on their tiles yet (HangMiniGame), so
    // those two tiles still show as coming.
}

}  // namespace scene
