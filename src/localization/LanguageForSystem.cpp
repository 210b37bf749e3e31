/*
 * Compares the whole code, so an empty one or a longer "ru-RU" gives en_US.
 */
#include "localization/LanguageForSystem.h"

std::string LanguageForSystem(std::string_view systemLanguageCode) {
    const bool readsRussian = systemLanguageCode == "ru" || systemLanguageCode == "uk" || systemLanguageCode == "be";
    return readsRussian ? "ru_RU" : "en_US";
}
