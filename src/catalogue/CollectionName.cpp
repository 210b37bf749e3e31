/*
 * Builds a collection's display name by walking its enumerator text once and inserting spaces at
 * word boundaries.
 */
#include "catalogue/CollectionName.h"

#include <cctype>

std::string CollectionDisplayName(mainDBTypes::Collection_ collection) {
    const std::string_view identifier = EnumName(collection);
    std::string name;
    char previous = 0;
    for (const char c : identifier) {
        // The leading underscore only makes a name that starts with a digit a valid identifier.
        if (c == '_' && name.empty()) continue;
        const auto uc = static_cast<unsigned char>(c);
        const bool wordStarts = std::isupper(uc) || std::isdigit(uc);
        // A digit run stays whole, and a digit after a capital stays attached: "2023" and "Z9" get
        // no inner space.
        const bool afterWord = std::islower(static_cast<unsigned char>(previous)) ||
                               (std::isdigit(static_cast<unsigned char>(previous)) && std::isalpha(uc));
        if (!name.empty() && wordStarts && afterWord) name += ' ';
        name += c;
        previous = c;
    }
    return name;
}
