#include "localization/LocalizationManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "localization/LanguageForSystem.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"

bool LocalizationManager::isReady = false;

namespace {

// Adds the items in file order. False at the first item that cannot go in: the caller has already
// swapped in the new table, so what was read so far stays, as with a repeated key.
bool FillTable(const nlohmann::json& document, std::unordered_map<std::string, std::string>& table,
               const std::string& langName) {
    const auto items = document.find("items");
    if (items == document.end() || !items->is_array()) {
        platform::Log::Error("Language table " + langName + " has no item list");
        return false;
    }
    for (const nlohmann::json& item : *items) {
        const auto key = item.find("key");
        const auto value = item.find("value");
        if (!item.is_object() || key == item.end() || !key->is_string() || value == item.end() || !value->is_string()) {
            platform::Log::Error("Language table " + langName + " has an item without a text key and value");
            return false;
        }
        if (!table.emplace(key->get<std::string>(), value->get<std::string>()).second) {
            platform::Log::Error("Language table " + langName + " repeats the key \"" + key->get<std::string>() + "\"");
            return false;
        }
    }
    return true;
}

}  // namespace

void LocalizationManager::OnCreate() {
    ClaimInstance();
    // A new manager is a new start of the game: nothing is loaded yet.
    isReady = false;
    platform::Prefs& prefs = platform::Services::Current().prefs;
    const std::string deviceLanguage = LanguageForThisDevice();
    if (!prefs.HasKey(LanguageKey)) prefs.SetString(LanguageKey, deviceLanguage);
    currentLanguage = prefs.GetString(LanguageKey);
    if (LoadLocalizedText(currentLanguage) || currentLanguage == deviceLanguage) return;
    // A stored name without a table (a damaged or hand-edited preference file) would leave every label
    // blank on every start; the device's language gets the player a readable game again.
    platform::Log::Warning("No usable table for the stored language \"" + currentLanguage + "\"; using " +
                           deviceLanguage);
    LoadLocalizedText(deviceLanguage);
}

std::string LocalizationManager::LanguageForThisDevice() const {
    return LanguageForSystem(platform::Services::Current().systemLanguage.Detect());
}

void LocalizationManager::SetCurrentLanguage(const std::string& value) {
    platform::Prefs& prefs = platform::Services::Current().prefs;
    prefs.SetString(LanguageKey, value);
    currentLanguage = prefs.GetString(LanguageKey);
}

bool LocalizationManager::LoadLocalizedText(const std::string& langName) {
    const platform::Services& services = platform::Services::Current();
    const std::optional<std::string> text = services.files.ReadResource("Languages/" + langName);
    if (!text) {
        platform::Log::Error("No language table for \"" + langName + "\"");
        return false;
    }
    return UseTableText(langName, *text);
}

bool LocalizationManager::UseTableText(const std::string& langName, std::string_view text) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& error) {  // a syntax error, or a number out of range
        // The parser's text names the place and quotes the token there, which may be long.
        constexpr size_t MaxReason = 160;
        const std::string reason = std::string(error.what()).substr(0, MaxReason);
        platform::Log::Error("Language table " + langName + " is not valid JSON (" + reason + "); it is not used");
        return false;
    }
    localizedText.emplace();
    if (!FillTable(document, *localizedText, langName)) return false;
    SetCurrentLanguage(langName);
    isReady = true;
    OnLanguageChanged.Raise();
    return true;
}

std::string LocalizationManager::LocalizedValueOr(const std::string& key, const std::string& fallback) const {
    if (!localizedText) return fallback;
    const auto found = localizedText->find(key);
    return found != localizedText->end() ? found->second : fallback;
}

std::string LocalizationManager::GetLocalizedValue(const std::string& key) const {
    if (localizedText) {
        const auto found = localizedText->find(key);
        if (found != localizedText->end()) return found->second;
    }
    throw std::out_of_range("Localized text with key \"" + key + "\" not found");
}
