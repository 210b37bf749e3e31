#include "scene/minigames/MiniGamesFeature.h"

#include "ads/AdReadyLabel.h"
#include "ads/RewardedPlacement.h"
#include "catalogue/mainDB.h"
#include "minigames/bomb/GameTwoLogic.h"
#include "minigames/casino/Casino.h"
#include "minigames/range/GameOneLogic.h"
#include "platform/widgets/Button.h"
#include "scene/common/DimUntilAdReady.h"
#include "scene/common/SceneContext.h"
#include "scene/minigames/BombCodeScreen.h"
#include "scene/minigames/CasinoScreen.h"
#include "scene/minigames/ClickerScreen.h"
#include "scene/minigames/MiniGamesHub.h"
#include "scene/minigames/ShootingRangeScreen.h"
#include "ui/Closable.h"

namespace scene {
namespace {

void AddCasino(SceneContext& context, const MiniGamesHub& hub) {
    Casino* casino = context.managers.casino;
    const CasinoScreenParts screen = BuildCasinoScreen(context.Canvas(), *context.managers.catalogue);
    context.layers.Place(Layer::Screens, *screen.frame.screen);
    // The bet is taken when the strip starts: the screen stays until the spin has paid.
    screen.frame.screen->AddComponent<Closable>(screen.frame.closeButton, [casino] { return !casino->IsSpinning(); });
    // The odds panel closes on its own button with no condition, so it can be dismissed even while
    // a spin holds the casino screen open.
    screen.oddsPanel->AddComponent<Closable>(screen.oddsCloseButton);
    WireCasino(*casino, *context.managers.casinoOdds, screen);
    HangMiniGame(hub, "Casino", *screen.frame.screen);
}

void AddClicker(SceneContext& context, const MiniGamesHub& hub) {
    const ClickerScreenParts screen = BuildClickerScreen(context.Canvas(), *context.managers.catalogue);
    context.layers.Place(Layer::Screens, *screen.frame.screen);
    screen.frame.screen->AddComponent<Closable>(screen.frame.closeButton);
    WireClicker(*context.managers.clicker, screen);
    RewardedPlacement* bonusAd = context.managers.clickerBonus;
    screen.bonusAd->onClick.AddListener([bonusAd] { bonusAd->ShowRewardedAd(); });
    screen.bonusAd->Object().AddComponent<AdReadyLabel>(bonusAd, screen.bonusAdState);
    DimUntilAdReady(*screen.bonusAd, *bonusAd);
    HangMiniGame(hub, "Clicker", *screen.frame.screen);
}

// A game that opens on its map picker: the picker below the game, each closable on its own.
void PlaceWithMaps(SceneContext& context, platform::GameObject& maps, platform::Button* closeMaps,
                   platform::GameObject& game, platform::Button* exit) {
    context.layers.Place(Layer::Screens, maps);
    // Placed after the picker so that it lies above it: closing the game uncovers the maps again.
    context.layers.Place(Layer::Screens, game);
    maps.AddComponent<Closable>(closeMaps);
    game.AddComponent<Closable>(exit);
}

void AddShootingRange(SceneContext& context, const MiniGamesHub& hub) {
    const ShootingRangeParts range =
        BuildShootingRange(context.Canvas(), *context.managers.catalogue, context.modelMaterials);
    PlaceWithMaps(context, *range.maps, range.closeMaps, *range.range, range.exit);
    if (auto* logic = range.range->GetComponent<GameOneLogic>())
        logic->onPaid = [paid = context.links.miniGamePaid](int amount) {
            if (paid) paid("range", amount);
        };
    HangMiniGame(hub, "ShootingRange", *range.maps);
}

void AddBombCode(SceneContext& context, const MiniGamesHub& hub) {
    const BombCodeParts bomb = BuildBombCode(context.Canvas(), *context.managers.catalogue);
    PlaceWithMaps(context, *bomb.maps, bomb.closeMaps, *bomb.game, bomb.exit);
    if (auto* logic = bomb.game->GetComponent<GameTwoLogic>())
        logic->onPaid = [paid = context.links.miniGamePaid](int amount) {
            if (paid) paid("bomb", amount);
        };
    HangMiniGame(hub, "BombCode", *bomb.maps);
}

}  // namespace

void AddMiniGamesFeature(SceneContext& context) {
    const MiniGamesHub hub = BuildMiniGamesHub(context.pages);
    context.tabPages.push_back(hub.page);
    AddCasino(context, hub);
    AddClicker(context, hub);
    AddShootingRange(context, hub);
    AddBombCode(context, hub);
}

}  // namespace scene
