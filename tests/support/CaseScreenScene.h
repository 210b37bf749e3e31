#pragma once
// The game test scene with the real case screen, purchase panel and the managers a case opening
// reaches (account, inventory, overview, store, the case interstitial), wired as the game does. Its
// frames also step the ad network, as the game host does.
#include <string>

#include "ads/yads_interCase.h"
#include "cases/CaseLogic.h"
#include "cases/StripLayout.h"
#include "catalogue/AccountEngine.h"
#include "inventory/InventoryEngine.h"
#include "market/StoreEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"
#include "scene/cases/CaseScreen.h"
#include "scene/shop/PurchasePanel.h"
#include "support/GameTestScene.h"

namespace testsupport {

class CaseScreenScene {
public:
    explicit CaseScreenScene(const std::filesystem::path& dataDir) : game(dataDir) {
        // The marker's ticks have no sound manager here; their warnings would flood the console.
        platform::Log::SetConsoleLevel(platform::LogLevel::Error);
        game.scene.AddSystem<platform::Physics2D>();
        canvas = &game.scene.CreateObject("Canvas");
        canvas->rect = platform::RectLayout::Stretch();
        screen = scene::BuildCaseScreen(*canvas);
        purchase = scene::BuildPurchasePanel(*canvas);
        game.managers->AddComponent<AccountEngine>();
        inventory = &game.managers->AddComponent<InventoryEngine>();
        game.managers->AddComponent<ItemOverview>();
        store = &game.managers->AddComponent<StoreEngine>();
        scene::WirePurchasePanel(*store, purchase);
        logic = &game.managers->AddComponent<CaseLogic>();
        scene::WireCaseLogic(*logic, screen);
        interCase = &game.managers->AddComponent<yads_interCase>();
        interCase->adUnitIdAndroid = "case-unit";
        caseCell = &game.managers->AddChild("0");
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
    // Puts one owned case at inventory index 0 and opens it on the case screen.
    void OpenOwned(const std::string& caseName) {
        game.player->saveData.itemData.clear();
        inventory->CreateCase(caseName, false);
        logic->OpenCasino(caseCell);
    }
    // Every filled cell drawn with `draw` and item 0, then the push's draw, then `after`.
    void ScriptSpin(int draw, int force, std::vector<int> after = {}) {
        std::vector<int> script;
        for (int i = StripLayout::LeadInCells; i < StripLayout::CellCount; ++i) script.insert(script.end(), {draw, 0});
        script.push_back(force);
        script.insert(script.end(), after.begin(), after.end());
        game.Random().Script(script);
    }
    void RunUntilStopped() {
        for (int frame = 0; frame < 60 * 20 && logic->IsSpinning(); ++frame) Frames();
    }

    GameTestScene game;
    platform::GameObject* canvas = nullptr;
    scene::CaseScreenParts screen;
    scene::PurchasePanelParts purchase;
    InventoryEngine* inventory = nullptr;
    StoreEngine* store = nullptr;
    CaseLogic* logic = nullptr;
    yads_interCase* interCase = nullptr;
    platform::GameObject* caseCell = nullptr;
};

}  // namespace testsupport
