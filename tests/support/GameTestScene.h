#pragma once
// A minimal game scene for component tests: installed services with a seeded, scriptable Random
// and a fresh data folder, a small catalogue built in code, and PlayerData. Tests add the
// components they exercise under Managers, then call Load() and Frame().
#include <string>

#include <filesystem>
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/PointerInput.h"

namespace testsupport {

// Collection 0 (Fable): item 0 "AKR \"Plain\"" Common, base price 10, no pattern; item 1
// "AKR \"Swirl\"" Rare, base price 10, with a pattern; item 2 "Gloves \"Soft\"" knife class;
// item 3 "Sticker \"Dot\""; item 4 "Charm \"Bell\"". Case "\"Fable\" Case" (Case type).
// Titles: 50 levels, each needing 500 points. 12 avatars.
inline void FillSmallCatalogue(CatalogueData& data) {
    using T = mainDBTypes;
    data.mainDB_.assign(35, {});
    for (int i = 0; i < 35; ++i)
        data.mainDB_[static_cast<size_t>(i)].collectionName = std::string(EnumName(static_cast<T::Collection_>(i)));
    auto item = [](std::string name, T::Type type, T::RarityGradation rarity, float price, bool pattern) {
        T::ObjectInfo::Collection record;
        record.name = std::move(name);
        record.type = type;
        record.rarity = rarity;
        record.price = {price, price * 2};
        record.icon = {"icon/" + record.name};
        if (pattern) record.pattern = {"pattern/" + record.name};
        return record;
    };
    auto& fable = data.mainDB_[0].collection;
    fable.push_back(item("AKR \"Plain\"", T::Type::AKR, T::RarityGradation::Common, 10, false));
    fable.push_back(item("AKR \"Swirl\"", T::Type::AKR, T::RarityGradation::Rare, 10, true));
    fable.push_back(item("Gloves \"Soft\"", T::Type::Gloves, T::RarityGradation::Epic, 50, false));
    fable.push_back(item("Sticker \"Dot\"", T::Type::Sticker, T::RarityGradation::Rare, 2, false));
    fable.push_back(item("Charm \"Bell\"", T::Type::Charm, T::RarityGradation::Rare, 3, false));
    T::CaseInfo caseInfo;
    caseInfo.name = "\"Fable\" Case";
    caseInfo.includes = {"AKR \"Plain\"", "AKR \"Swirl\""};
    caseInfo.price = 100;
    data.caseDB_.push_back(caseInfo);
    data.rarityColor.assign(8, platform::Color::White());
    data.titles.assign(50, {});
    for (size_t i = 0; i < 50; ++i) data.titles[i] = {"Title " + std::to_string(i + 1), 500};
    data.userTitles.assign(50, {});
    for (size_t i = 0; i < 50; ++i) data.userTitles[i] = {"title/" + std::to_string(i + 1)};
    for (int i = 0; i < 12; ++i) data.avatars.push_back({"avatar/" + std::to_string(i)});
    data.currency = {{"currency/Gold"}, {"currency/Coin"}};
}

class GameTestScene {
public:
    // The data folder outlives the scene, so a second scene on the same folder is a restart.
    explicit GameTestScene(const std::filesystem::path& dataDir, uint64_t seed = 7)
        : dataDir(dataDir), services(Settings(dataDir, seed)) {
        platform::Services::Install(&services);
        scene.AddSystem<platform::PointerInput>(scene);
        managers = &scene.CreateObject("Managers");
        catalogue = &managers->AddComponent<mainDB>();
        FillSmallCatalogue(*catalogue);
        player = &managers->AddComponent<PlayerData>();
        player->files = &services.files;
    }

    void Load() { scene.Load(); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) scene.Frame(1.0 / 60);
    }
    platform::Random& Random() { return services.random; }
    std::string SavePath() const { return (dataDir / "saves.quillmont").string(); }

    std::filesystem::path dataDir;
    platform::Services services;
    platform::Scene scene;
    platform::GameObject* managers = nullptr;
    mainDB* catalogue = nullptr;
    PlayerData* player = nullptr;

private:
    static platform::ServicesSettings Settings(const std::filesystem::path& dir, uint64_t seed) {
        platform::ServicesSettings settings;
        settings.dataDir = dir;
        settings.resourcesDir = BRASKLIN_CONTENT_DIR;
        settings.seed = seed;
        settings.headless = true;
        return settings;
    }
};

}  // namespace testsupport
