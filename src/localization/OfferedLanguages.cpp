#include "localization/OfferedLanguages.h"

#include <array>

namespace {

constexpr std::array<OfferedLanguage, 6> Offered = {{
    {"en_US", "LanguageEnglish", "English"},
    {"ru_RU", "LanguageRussian", "Russian"},
    {"de_DE", "LanguageGerman", "German"},
    {"es_ES", "LanguageSpanish", "Spanish"},
    {"pt_BR", "LanguagePortuguese", "Portuguese"},
    {"uk_UA", "LanguageUkrainian", "Ukrainian"},
}};

}  // namespace

std::span<const OfferedLanguage> OfferedLanguages() { return Offered; }

int OfferedLanguageIndex(std::string_view table) {
    for (size_t i = 0; i < Offered.size(); ++i)
        if (Offered[i].table == table) return static_cast<int>(i);
    return -1;
}
