/*
 * Loads the catalogue into a local copy that is thrown away, and returns at the first problem
 * found: load errors, then too few titles, then no avatars.
 */
#include "app/CatalogueCheck.h"

#include <vector>

#include "catalogue/AccountEngine.h"
#include "catalogue/CatalogueLoader.h"

namespace app {

std::string CatalogueUnusable(const std::filesystem::path& contentDir) {
    const std::filesystem::path path = contentDir / "catalogue.json";
    const std::string head = "cannot use the catalogue " + path.string() + ": ";
    CatalogueData catalogue;
    std::vector<std::string> errors;
    if (!CatalogueLoader::LoadFile(path.string(), catalogue, errors)) {
        // Only the first error is quoted; with three errors the line ends in "(and 2 more)".
        const std::string more = errors.size() > 1 ? " (and " + std::to_string(errors.size() - 1) + " more)" : "";
        return head + (errors.empty() ? std::string("it did not load") : errors.front()) + more;
    }
    // The top level is an index counted from zero, so the number of titles needed is one higher.
    constexpr size_t levels = AccountEngine::TopLevelIndex + 1;
    if (catalogue.titles.size() < levels)
        return head + "it has " + std::to_string(catalogue.titles.size()) + " titles, one per level needs " +
               std::to_string(levels);
    if (catalogue.avatars.empty()) return head + "it has no avatars";
    return "";
}

}  // namespace app
