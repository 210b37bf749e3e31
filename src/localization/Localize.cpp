/*
 * Looks texts up through the manager's non-throwing call, so a missing manager, table or key gives
 * back the key itself; LocalizeFormat then fills the first "{0}" and leaves later ones.
 */
#include "localization/Localize.h"

#include "localization/LocalizationManager.h"

std::string Localize(const std::string& key) {
    const LocalizationManager* manager = LocalizationManager::instance;
    return manager ? manager->LocalizedValueOr(key, key) : key;
}

std::string LocalizeFormat(const std::string& key, const std::string& argument) {
    std::string text = Localize(key);
    constexpr std::string_view Slot = "{0}";
    if (const size_t at = text.find(Slot); at != std::string::npos) text.replace(at, Slot.size(), argument);
    return text;
}
