#pragma once
// What the shooting range and the bomb code reach through class-wide instances, on the small test
// catalogue: the account (experience), the language tables, the inventory (the chosen weapon) and
// the general interstitial placement, which has nothing loaded, so every request it gets writes
// one "not ready" log line that a test can count.
#include <algorithm>
#include <string>

#include "ads/yads_inter.h"
#include "catalogue/AccountEngine.h"
#include "inventory/InventoryEngine.h"
#include "localization/LocalizationManager.h"
#include "platform/core/Log.h"
#include "support/GameTestScene.h"

namespace minigamestest {

inline constexpr const char* NotReady = "Interstitial is not ready yet";

struct MiniGameScene {
    explicit MiniGameScene(const std::filesystem::path& dir) : game(dir) {
        account = &game.managers->AddComponent<AccountEngine>();
        localization = &game.managers->AddComponent<LocalizationManager>();
        inventory = &game.managers->AddComponent<InventoryEngine>();
        game.managers->AddComponent<yads_inter>().adUnitIdAndroid = "test-inter";
    }
    void Start() {
        game.Load();
        game.Frames(1);
        localization->SetCurrentLanguage("en_US");
        platform::Log::ClearRecent();
    }
    void Seconds(double seconds) { game.Frames(static_cast<int>(seconds * 60 + 0.5)); }
    SaveData& Save() { return game.player->saveData; }
    static int InterstitialRequests() {
        const auto lines = platform::Log::Recent();
        return static_cast<int>(std::ranges::count_if(lines, [](const auto& line) { return line.text == NotReady; }));
    }

    testsupport::GameTestScene game;
    AccountEngine* account = nullptr;
    LocalizationManager* localization = nullptr;
    InventoryEngine* inventory = nullptr;
};

}  // namespace minigamestest
