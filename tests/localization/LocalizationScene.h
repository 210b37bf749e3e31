#pragma once
// A scene with installed services on a fresh data folder and a LocalizationManager under "Managers".
// The device language and the stored preferences are set before Start(), which loads the scene and
// so runs the manager's language choice. Resources come from the real content folder unless a test
// writes its own tables.
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "localization/LocalizationManager.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "support/TempDir.h"

namespace localizationtest {

class LocalizationScene {
public:
    explicit LocalizationScene(std::optional<std::filesystem::path> resources = std::nullopt)
        : resourcesDir(resources ? *resources : std::filesystem::path(BRASKLIN_CONTENT_DIR)),
          services(Settings(data.Path(), resourcesDir)) {
        platform::Services::Install(&services);
        SetDeviceLanguage("en_GB.UTF-8");
        managers = &scene.CreateObject("Managers");
        manager = &managers->AddComponent<LocalizationManager>();
    }

    // What LANG says; the other locale variables are unset.
    void SetDeviceLanguage(std::string lang) {
        services.systemLanguage =
            platform::SystemLanguage([lang](const std::string& name) { return name == "LANG" ? lang : ""; });
    }
    platform::Prefs& Prefs() { return services.prefs; }
    std::string StoredLanguage() const { return services.prefs.GetString(LocalizationManager::LanguageKey, "<none>"); }

    void Start() {
        scene.Load();
        languageChanges = manager->OnLanguageChanged.Subscribe([this] { ++changeCount; });
    }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) scene.Frame(1.0 / 60);
    }
    // The look-up, or "<missing>" when the manager refuses it.
    std::string Lookup(const std::string& key) const {
        try {
            return manager->GetLocalizedValue(key);
        } catch (const std::out_of_range&) {
            return "<missing>";
        }
    }

    testsupport::TempDir data;
    std::filesystem::path resourcesDir;
    platform::Services services;
    platform::Scene scene;
    platform::GameObject* managers = nullptr;
    LocalizationManager* manager = nullptr;
    // OnLanguageChanged raises counted from Start() on (the start-up load itself comes before).
    int changeCount = 0;

private:
    static platform::ServicesSettings Settings(const std::filesystem::path& dataDir,
                                               const std::filesystem::path& resources) {
        platform::ServicesSettings settings;
        settings.dataDir = dataDir;
        settings.resourcesDir = resources;
        settings.headless = true;
        settings.offline = true;
        return settings;
    }

    platform::Subscription languageChanges;
};

// A resources folder of hand-written tables.
class TableFolder {
public:
    TableFolder() { std::filesystem::create_directories(folder / "Languages"); }
    void Write(const std::string& language, const std::string& text) const {
        std::ofstream(folder / "Languages" / language, std::ios::binary) << text;
    }
    const std::filesystem::path& Path() const { return folder.Path(); }

private:
    testsupport::TempDir folder;
};

}  // namespace localizationtest
