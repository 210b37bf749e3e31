#pragma once
// The game test scene with the real casino and clicker screens and what their games reach: the
// account (its offer panel an empty object), the language tables, the general interstitial and 2D
// physics, wired as the game does. Its frames also step the ad network, as the game host does.
#include <string>
#include <vector>

#include "ads/yads_inter.h"
#include "catalogue/AccountEngine.h"
#include "localization/LocalizationManager.h"
#include "minigames/casino/Casino.h"
#include "minigames/casino/CasinoOdds.h"
#include "minigames/casino/CasinoStripLayout.h"
#include "minigames/clicker/Clicker.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/widgets/InputField.h"
#include "scene/minigames/CasinoScreen.h"
#include "scene/minigames/ClickerScreen.h"
#include "support/GameTestScene.h"

namespace testsupport {

class MiniGameScene {
public:
    explicit MiniGameScene(const std::filesystem::path& dataDir, uint64_t seed = 7) : game(dataDir, seed) {
        platform::Log::SetConsoleLevel(platform::LogLevel::Error);
        game.scene.AddSystem<platform::Physics2D>();
        canvas = &game.scene.CreateObject("Canvas");
        canvas->rect = platform::RectLayout::Stretch();
        game.managers->AddComponent<LocalizationManager>();
        account = &game.managers->AddComponent<AccountEngine>();
        offerPanel = &canvas->AddChild("OfferPanel");
        offerPanel->SetActive(false);
        account->adPanel = offerPanel;
        casinoScreen = scene::BuildCasinoScreen(*canvas, *game.catalogue);
        casino = &game.managers->AddComponent<Casino>();
        odds = &game.managers->AddComponent<CasinoOdds>();
        scene::WireCasino(*casino, *odds, casinoScreen);
        clickerScreen = scene::BuildClickerScreen(*canvas, *game.catalogue);
        clicker = &game.managers->AddComponent<Clicker>();
        scene::WireClicker(*clicker, clickerScreen);
        inter = &game.managers->AddComponent<yads_inter>();
        inter->adUnitIdAndroid = "inter-unit";
    }

    void Load() {
        game.Load();
        Frames(2);
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            game.Frames();
            game.services.adNetwork.Update(game.scene.Time());
        }
    }
    SaveData& Save() { return game.player->saveData; }

    // The next spin's draws: every decoy the top prize, then the result's kind draw and percent, then
    // the push's draw r (the force is r - 12500).
    void ScriptSpin(int resultDraw, int resultPercent, int force = 0) {
        std::vector<int> script;
        for (int i = CasinoStripLayout::PlainCells; i < CasinoStripLayout::CellCount; ++i)
            script.insert(script.end(), {0, 1000});
        script.insert(script.end(), {resultDraw, resultPercent, force});
        game.Random().Script(script);
    }
    // Types the bet, presses spin and runs until the strip has paid.
    void SpinWith(const std::string& bet, int resultDraw, int resultPercent, int force = 0) {
        casinoScreen.frame.screen->SetActive(true);
        ScriptSpin(resultDraw, resultPercent, force);
        casinoScreen.bet->SetText(bet);
        casino->Spin();
        RunUntilStopped();
    }
    void RunUntilStopped() {
        for (int frame = 0; frame < 60 * 20 && casino->IsSpinning(); ++frame) Frames();
    }

    GameTestScene game;
    platform::GameObject* canvas = nullptr;
    AccountEngine* account = nullptr;
    platform::GameObject* offerPanel = nullptr;
    scene::CasinoScreenParts casinoScreen;
    Casino* casino = nullptr;
    CasinoOdds* odds = nullptr;
    scene::ClickerScreenParts clickerScreen;
    Clicker* clicker = nullptr;
    yads_inter* inter = nullptr;
};

}  // namespace testsupport
