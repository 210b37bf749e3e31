#include "platform/services/SystemLanguage.h"

#include <algorithm>
#include <utility>

namespace platform {

SystemLanguage::SystemLanguage(EnvironmentLookup lookup) : environment(std::move(lookup)) {}

std::string SystemLanguage::Detect() const {
    const std::string languages = environment("LANGUAGE");
    // Without a colon, find gives npos and substr keeps the whole text; "uk:ru" gives "uk".
    const std::string firstLanguage = languages.substr(0, languages.find(':'));
    for (const std::string& value :
         {firstLanguage, environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG")}) {
        std::string code = LanguageCode(value);
        if (!code.empty()) return code;
    }
    return "";
}

std::string SystemLanguage::LanguageCode(std::string_view localeName) {
    const std::string_view language = localeName.substr(0, localeName.find_first_of("_.@-"));
    const bool letters = std::all_of(language.begin(), language.end(),
                                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
    if (!letters || language.size() < 2 || language.size() > 3) return "";
    std::string code(language);
    std::transform(code.begin(), code.end(), code.begin(), [](char c) { return char(c | 0x20); });
    return code;
}

}  // namespace platform
