#pragma once
// Checks a loaded catalogue against every rule the game's code relies on (collection order, names
// found by position and by name, droppable rarities, table sizes) and against the content goals
// (counts, the fixed reward names, the craft-up chain, art for every sprite). Raises nothing; it
// returns one human-readable line per violation.
#include <iosfwd>
#include <string>
#include <vector>

#include "catalogue/CatalogueData.h"

class ContentValidator {
public:
    static constexpr int MinItems = 400;
    static constexpr int MinItemsPerCollection = 6;
    static constexpr int MinCases = 40;
    static constexpr int MinBoxes = 4;
    static constexpr int MinStickerPacks = 3;
    static constexpr int MinCharmPacks = 3;
    // The random-Arcane ad reward only picks trading-place offers priced at most this.
    static constexpr float CheapArcanePrice = 5000.0f;

    static std::vector<std::string> Validate(const CatalogueData& data);

private:
    using Item = CatalogueData::ObjectInfo::Collection;

    explicit ContentValidator(const CatalogueData& catalogue) : data(catalogue) {}

    void CheckTables();
    void CheckCollections();
    void CheckItem(const Item& item, int collection, const std::string& where);
    void CheckSavedName(const std::string& name, const std::string& where);
    void CheckCases();
    void CheckCase(const CatalogueData::CaseInfo& caseInfo, const std::string& where);
    void CheckChances(const CatalogueData::CaseInfo& caseInfo, const std::string& where);
    void CheckTitles();
    void CheckCoverage();
    void CheckFixedNames();
    void CheckCraftChain();
    // Sprites and meshes alike: set, described, in a known style.
    void CheckSprite(const std::string& name, const std::string& where);
    void Report(std::string violation);

    const CatalogueData& data;
    std::vector<std::string> violations;
};

// Loads contentDir/catalogue.json and validates it. Prints every load error or violation on its own
// line, or one "catalogue OK: ..." line; returns 0 when the catalogue is sound, 1 otherwise.
int RunContentCheck(const std::string& contentDir, std::ostream& out);
