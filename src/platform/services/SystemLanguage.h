#pragma once
// The language the user's session is set to, as a lowercase ISO 639 code ("ru", "uk", "en"),
// read from the locale variables through an injectable environment lookup.
#include "platform/services/Environment.h"

#include <string>
#include <string_view>

namespace platform {

class SystemLanguage {
public:
    explicit SystemLanguage(EnvironmentLookup environment = SystemEnvironment);

    // Follows gettext's order for message texts: LANGUAGE's first entry, then LC_ALL,
    // LC_MESSAGES, LANG. Unset, empty and C/POSIX values are skipped; "" when none names a language.
    std::string Detect() const;

    // "ru_RU.UTF-8" -> "ru", "be_BY@latin" -> "be"; "" for C, POSIX and anything not a language.
    static std::string LanguageCode(std::string_view localeName);

private:
    EnvironmentLookup environment;
};

}  // namespace platform
