#pragma once
// The language tables the settings page offers, in the order shown. Each names its table under
// content/Languages/, the key of the language's own name (written in that language, the same in
// every table, so a player can find theirs whatever is showing) and the object name of its button.
// The first start still picks Russian or English from the device (LanguageForSystem).
#include <span>
#include <string_view>

struct OfferedLanguage {
    std::string_view table;
    std::string_view nameKey;
    std::string_view objectName;
};

std::span<const OfferedLanguage> OfferedLanguages();

// The position of `table` in OfferedLanguages(), or -1.
int OfferedLanguageIndex(std::string_view table);
