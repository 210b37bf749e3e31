/*
 * Passes a new language name to the manager, whose currentLanguage changes only once the table is
 * accepted, so a failed choice can be tried again.
 */
#include "localization/ChangeLanguage.h"

#include "localization/LocalizationManager.h"
#include "platform/core/Log.h"

void ChangeLanguage::Change(const std::string& language) {
    LocalizationManager* manager = LocalizationManager::instance;
    if (!manager) {
        platform::Log::Error("ChangeLanguage: no LocalizationManager");
        return;
    }
    if (language == manager->currentLanguage) return;
    manager->LoadLocalizedText(language);
}
