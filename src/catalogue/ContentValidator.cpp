#include "catalogue/ContentValidator.h"

#include <algorithm>
#include <cmath>
#include <ostream>
#include <set>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/SaveLimits.h"

namespace {

using T = mainDBTypes;

// Name and collection belong together: CheckFixedNames looks for the name only in this collection,
// so moving such an item elsewhere is reported as missing.
struct FixedItem {
    const char* name;
    T::Collection_ collection;
};

// Items that the ad rewards grant by exact name from an exact collection.
constexpr FixedItem fixedItems[] = {
    {"AWM \"Phoenix\"", T::Collection_::Origin},        {"AWM \"Treasure Hunter\"", T::Collection_::Nameless},
    {"Dual Daggers \"Jaws\"", T::Collection_::Legends}, {"Dual Daggers\"Harmony\"", T::Collection_::Nameless},
    {"Desert Eagle \"Glory\"", T::Collection_::Sharp},  {"Desert Eagle \"Aureate\"", T::Collection_::Nameless},
    {"Sticker \"Sultry\"", T::Collection_::Sunstrike},  {"Sticker \"Gold Skull\"", T::Collection_::Halloween2019},
};

// The quotes are part of the case names, so the content must spell them too.
constexpr const char* fixedCases[] = {"\"Fable\" Case", "\"Nameless\" Case"};

// Everything the art generator knows how to draw; see docs/content.md.
const std::set<std::string> knownStyles{"solid",    "camo",    "gradient", "stripes",  "geometric", "noise",   "marks",
                                        "metallic", "marble",  "hexgrid",  "splatter", "flames",    "circuit", "waves",
                                        "icon",     "pattern", "mask",     "sticker",  "charm",     "mesh",    "badge",
                                        "backdrop", "case",    "avatar",   "rank",     "currency"};

// The upper bound is exclusive, so the count constants can be passed as they are. Use it before an
// enumerator taken from the data serves as an index.
template <class E>
bool InRange(E value, int count) {
    return static_cast<int>(value) >= 0 && static_cast<int>(value) < count;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// An index past the last enumerator has no text and is shown as "?", so a surplus entry still gets
// a usable label: 2 gives "collection 2 (Empire)", 35 gives "collection 35 (?)".
std::string CollectionLabel(int index) {
    const std::string_view name = EnumName(static_cast<T::Collection_>(index));
    return "collection " + std::to_string(index) + " (" + std::string(name.empty() ? "?" : name) + ")";
}

// Excuses the fixed names from the naming pattern in CheckItem. Dual Daggers"Harmony" needs this,
// because it has no space before its opening quote. The collection is not compared here;
// CheckFixedNames does that.
bool IsFixedName(const std::string& name) {
    return std::any_of(std::begin(fixedItems), std::end(fixedItems),
                       [&](const FixedItem& fixed) { return name == fixed.name; });
}

}  // namespace

// The order of the calls is the order of the reported lines. No pass depends on an earlier one
// having succeeded, so one run shows problems from all of them.
std::vector<std::string> ContentValidator::Validate(const CatalogueData& data) {
    ContentValidator validator(data);
    validator.CheckTables();
    validator.CheckCollections();
    validator.CheckCases();
    validator.CheckTitles();
    validator.CheckCoverage();
    validator.CheckFixedNames();
    validator.CheckCraftChain();
    // A member is not moved from implicitly on return, so without std::move the whole list would
    // be copied.
    return std::move(validator.violations);
}

// Compares each table's length with the constant it has to match. Tables indexed by an enumerator
// or a title level need the exact length, since a missing entry would shift or cut off the ones
// after it.
void ContentValidator::CheckTables() {
    auto count = [this](const char* what, size_t actual, size_t expected) {
        if (actual != expected)
            Report(std::string(what) + " has " + std::to_string(actual) + " entries, expected " +
                   std::to_string(expected));
    };
    count("rarityColor", data.rarityColor.size(), CatalogueData::RarityCount);
    count("currency", data.currency.size(), CatalogueData::CurrencyCount);
    count("patternMasks", data.patternMasks.size(), CatalogueData::TypeCount);
    count("titles", data.titles.size(), CatalogueData::TitleCount);
    count("userTitles", data.userTitles.size(), CatalogueData::TitleCount);
    count("typeDisplayNames", data.typeDisplayNames.size(), CatalogueData::TypeCount);
    // Avatars only have a minimum: the picker needs its 12 slots filled, and extra entries are
    // accepted.
    if (data.avatars.size() < static_cast<size_t>(CatalogueData::AvatarSlotCount))
        Report("avatars has " + std::to_string(data.avatars.size()) + " entries, the picker needs " +
               std::to_string(CatalogueData::AvatarSlotCount));
    // The position in the list is the Type value, which is how an empty entry can be reported by
    // its type's name.
    for (size_t i = 0; i < data.typeDisplayNames.size(); ++i)
        if (data.typeDisplayNames[i].empty())
            Report("type " + std::string(EnumName(static_cast<T::Type>(i))) + " has no display name");
    // Labels each sprite by table and position, such as "avatars[3]". Every entry of these four
    // tables must be set, pattern masks included.
    auto sprites = [this](const char* what, const std::vector<platform::Sprite>& list) {
        for (size_t i = 0; i < list.size(); ++i)
            CheckSprite(list[i].name, std::string(what) + "[" + std::to_string(i) + "]");
    };
    sprites("currency", data.currency);
    sprites("avatars", data.avatars);
    sprites("userTitles", data.userTitles);
    sprites("patternMasks", data.patternMasks);
}

void ContentValidator::CheckCollections() {
    if (data.mainDB_.size() != static_cast<size_t>(CatalogueData::CollectionCount))
        Report("mainDB_ has " + std::to_string(data.mainDB_.size()) + " collections, expected " +
               std::to_string(CatalogueData::CollectionCount));
    // Walks the entries that are present, even when the count above was wrong, so their own
    // problems are still listed.
    for (size_t index = 0; index < data.mainDB_.size(); ++index) {
        const auto& info = data.mainDB_[index];
        const std::string where = CollectionLabel(static_cast<int>(index));
        const std::string_view expected = EnumName(static_cast<T::Collection_>(index));
        // Position decides identity, so this catches entries that were swapped or inserted in the
        // middle: "Rival" at index 5 is reported because "Furious" belongs there.
        if (info.collectionName != expected)
            Report(where + ": collectionName is " + Quoted(info.collectionName) + ", expected " +
                   Quoted(std::string(expected)));
        if (info.collection.size() < static_cast<size_t>(MinItemsPerCollection))
            Report(where + ": has " + std::to_string(info.collection.size()) + " items, expected at least " +
                   std::to_string(MinItemsPerCollection));
        CheckSprite(info.collectionBG.name, where + " collectionBG");
        CheckSprite(info.collectionIcon.name, where + " collectionIcon");
        // Created anew for each collection: names must be unique within one, because cases refer
        // to their items by name inside a single collection. The same name in two collections
        // passes.
        std::set<std::string> names;
        for (size_t position = 0; position < info.collection.size(); ++position) {
            const Item& item = info.collection[position];
            const std::string itemWhere = where + " item " + std::to_string(position) + " " + Quoted(item.name);
            // insert returns false in second when the name is already there, so the later
            // occurrence is reported with its position and the first is not.
            if (!names.insert(item.name).second) Report(itemWhere + ": name used twice in the collection");
            CheckItem(item, static_cast<int>(index), itemWhere);
        }
    }
}

void ContentValidator::CheckItem(const Item& item, int collection, const std::string& where) {
    if (static_cast<int>(item.collection) != collection)
        Report(where + ": collection field is " + std::to_string(static_cast<int>(item.collection)) + ", expected " +
               std::to_string(collection));
    if (!InRange(item.type, CatalogueData::TypeCount)) Report(where + ": type out of range");
    if (!InRange(item.rarity, CatalogueData::RarityCount)) Report(where + ": rarity out of range");
    const std::string& display = data.DisplayName(item.type);
    const bool wellFormed =
        item.name.size() > display.size() + 3 && item.name.starts_with(display + " \"") && item.name.ends_with("\"");
    if (!wellFormed && !IsFixedName(item.name)) Report(where + ": name is not " + Quoted(display + " \\\"Skin\\\""));
    CheckSavedName(item.name, where);
    // A base price under 1 would roll prices that the inventory treats as unset and rerolls.
    if (!std::isfinite(item.price.first) || item.price.first < 1.0f) Report(where + ": base price must be at least 1");
    CheckSprite(item.icon.name, where + " icon");
    CheckSprite(item.texture.name, where + " texture");
    if (item.pattern.IsSet()) CheckSprite(item.pattern.name, where + " pattern");
    if (item.type == T::Type::Charm) CheckSprite(item.mesh.name, where + " mesh");
}

// A name is what an inventory entry saves; the inventory's cap counts on its length (SaveLimits).
void ContentValidator::CheckSavedName(const std::string& name, const std::string& where) {
    if (name.size() > SaveLimits::MaxNameBytes)
        Report(where + ": name is " + std::to_string(name.size()) + " bytes, at most " +
               std::to_string(SaveLimits::MaxNameBytes) + " fit a saved entry");
    if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
        Report(where + ": name holds a control character");
}

void ContentValidator::CheckCases() {
    std::set<std::string> caseNames;
    for (size_t index = 0; index < data.caseDB_.size(); ++index) {
        const auto& caseInfo = data.caseDB_[index];
        const std::string where = "case " + std::to_string(index) + " " + Quoted(caseInfo.name);
        if (caseInfo.name.empty()) Report(where + ": has no name");
        if (!caseNames.insert(caseInfo.name).second) Report(where + ": case name used twice");
        CheckSavedName(caseInfo.name, where);
        for (const auto& info : data.mainDB_)
            for (const auto& item : info.collection)
                if (item.name == caseInfo.name) Report(where + ": same name as an item of " + info.collectionName);
        CheckCase(caseInfo, where);
    }
}

// A bad collection or caseType ends the check at once, because the lookups and pack rules below
// rely on both. Other problems are reported and the check goes on.
void ContentValidator::CheckCase(const CatalogueData::CaseInfo& caseInfo, const std::string& where) {
    if (!InRange(caseInfo.collection, CatalogueData::CollectionCount))
        return Report(where + ": collection out of range");
    if (!InRange(caseInfo.caseType, CatalogueData::CaseTypeCount)) return Report(where + ": caseType out of range");
    if (caseInfo.price <= 0) Report(where + ": price must be above 0");
    CheckSprite(caseInfo.icon.name, where + " icon");
    const int collection = static_cast<int>(caseInfo.collection);
    std::set<std::string> listed;
    for (const auto& name : caseInfo.includes) {
        if (!listed.insert(name).second) Report(where + ": includes " + Quoted(name) + " twice");
        // FindItem answers a failed lookup with the shared emptyItem, so a miss is recognised by
        // that object's address rather than by its contents.
        const Item& found = data.FindItem(collection, name);
        const Item* item = &found == &CatalogueData::emptyItem ? nullptr : &found;
        // The chain reports at most one problem per listed name, and the null test must stay first
        // because the later branches read through item. Rarities from 6 up, Gold and Silver, are
        // refused before the pack rules are looked at.
        if (item == nullptr)
            Report(where + ": includes " + Quoted(name) + ", which is not in " + CollectionLabel(collection));
        else if (static_cast<int>(item->rarity) >= CatalogueData::ChanceCount)
            Report(where + ": includes " + Quoted(name) + " of rarity " + std::string(EnumName(item->rarity)) +
                   ", which cases never drop");
        else if (caseInfo.caseType == T::CaseType::StickerPack && item->type != T::Type::Sticker)
            Report(where + ": sticker pack includes " + Quoted(name) + ", which is not a sticker");
        else if (caseInfo.caseType == T::CaseType::CharmPack && item->type != T::Type::Charm)
            Report(where + ": charm pack includes " + Quoted(name) + ", which is not a charm");
    }
    CheckChances(caseInfo, where);
}

// Checks the authored table first, if the case uses one, and then tests the table actually in
// effect against the items the case can drop. The second part also runs for cases without custom
// chances.
void ContentValidator::CheckChances(const CatalogueData::CaseInfo& caseInfo, const std::string& where) {
    if (caseInfo.useCustomChances) {
        const auto& custom = caseInfo.customChances;
        if (custom.empty() || custom.size() > static_cast<size_t>(CatalogueData::ChanceCount))
            Report(where + ": custom chance table has " + std::to_string(custom.size()) + " entries, expected 1 to 6");
        // Adding whole hundredths of a percent avoids float error in the sum. Entries of 60.5,
        // 30.25 and 9.25 become 6050 + 3025 + 925 = 10000 and pass; three entries of 33.33 make
        // 9999 and are reported.
        long total = 0;
        for (float chance : custom) {
            // Written as a negated comparison so that NaN is reported as well; chance < 0.0f would
            // be false for it.
            if (!(chance >= 0.0f)) Report(where + ": custom chance below 0");
            total += std::lround(chance * 100.0f);
        }
        // A shortfall lets a strip cell keep whatever item the previous spin left in it.
        if (total != 10000)
            Report(where + ": custom chances add up to " + std::to_string(total) + " hundredths, expected 10000");
    }
    const std::vector<float> table = data.ChancesFor(caseInfo);
    const auto droppable = data.DroppableItems(caseInfo);
    for (size_t rarity = 0; rarity < table.size(); ++rarity) {
        // The last rarity of the table counts as drawable even with a chance of 0. For a table of
        // 70, 30 and 0, the case must include a Rare item as well as Common and Uncommon ones.
        const bool drawable = table[rarity] > 0.0f || rarity + 1 == table.size();
        if (drawable && droppable[rarity].empty())
            Report(where + ": can draw " + std::string(EnumName(static_cast<T::RarityGradation>(rarity))) +
                   " but includes no item of that rarity");
    }
}

// The required points must be positive and strictly rising from level to level, so two
// neighbouring levels with the same value are reported too.
void ContentValidator::CheckTitles() {
    for (size_t level = 0; level < data.titles.size(); ++level) {
        const auto& title = data.titles[level];
        const std::string where = "title " + std::to_string(level);
        if (title.name.empty()) Report(where + ": has no name");
        if (title.poitnsToUp <= 0) Report(where + ": poitnsToUp must be above 0");
        // Level 0 has no predecessor, and testing level first keeps the unsigned level - 1 from
        // wrapping around.
        if (level > 0 && title.poitnsToUp <= data.titles[level - 1].poitnsToUp)
            Report(where + ": poitnsToUp " + std::to_string(title.poitnsToUp) +
                   " does not rise above the previous level's");
    }
}

// Gathers totals over the whole catalogue in one walk and then compares them with the minimums, so
// these lines name what is lacking rather than a particular entry.
void ContentValidator::CheckCoverage() {
    std::set<int> types;
    size_t items = 0;
    bool cheapArcane = false;
    for (const auto& info : data.mainDB_) {
        items += info.collection.size();
        for (const auto& item : info.collection) {
            types.insert(static_cast<int>(item.type));
            // One single item has to meet all three conditions: Arcane, cheap enough, and in a
            // collection that is shown on the market. A cheap Arcane item in a hidden collection
            // does not count.
            cheapArcane |= item.rarity == T::RarityGradation::Arcane && item.price.first <= CheapArcanePrice &&
                           !info.DontPresentOnMarket;
        }
    }
    if (items < static_cast<size_t>(MinItems))
        Report("catalogue has " + std::to_string(items) + " items, expected at least " + std::to_string(MinItems));
    for (int type = 0; type < CatalogueData::TypeCount; ++type)
        if (!types.contains(type)) Report("no item of type " + std::string(EnumName(static_cast<T::Type>(type))));
    // The limit is written out in this text while the test above uses CheapArcanePrice, so change
    // both together.
    if (!cheapArcane) Report("no Arcane item on the market with a base price of at most 5000");
    int byType[CatalogueData::CaseTypeCount] = {};
    // An out-of-range caseType would index outside byType, so it is skipped here; CheckCase
    // reports it.
    for (const auto& caseInfo : data.caseDB_)
        if (InRange(caseInfo.caseType, CatalogueData::CaseTypeCount)) ++byType[static_cast<int>(caseInfo.caseType)];
    auto atLeast = [this](const char* what, size_t actual, int expected) {
        if (actual < static_cast<size_t>(expected))
            Report(std::string("catalogue has ") + std::to_string(actual) + " " + what + ", expected at least " +
                   std::to_string(expected));
    };
    // This total covers every case whatever its type. The lines after it read byType by CaseType
    // value: 1 is Box, 2 StickerPack and 3 CharmPack. Plain cases have no minimum of their own.
    atLeast("cases in all", data.caseDB_.size(), MinCases);
    atLeast("boxes", static_cast<size_t>(byType[1]), MinBoxes);
    atLeast("sticker packs", static_cast<size_t>(byType[2]), MinStickerPacks);
    atLeast("charm packs", static_cast<size_t>(byType[3]), MinCharmPacks);
}

void ContentValidator::CheckFixedNames() {
    for (const auto& fixed : fixedItems) {
        // Comparing the returned record's name with the requested one exposes a failed lookup,
        // since FindItem returns a reference even when nothing matches.
        if (data.FindItem(fixed.collection, fixed.name).name != fixed.name)
            Report("item " + Quoted(fixed.name) + " is missing from " +
                   CollectionLabel(static_cast<int>(fixed.collection)));
    }
    for (const char* name : fixedCases)
        if (!data.IsCaseName(name)) Report("case " + Quoted(name) + " is missing");
}

// Ten guns of one rarity craft into an item of the next rarity from the inputs' collections.
void ContentValidator::CheckCraftChain() {
    // Each collection must satisfy the rule on its own, because all inputs of a craft may come
    // from the same one.
    for (size_t index = 0; index < data.mainDB_.size(); ++index) {
        const auto& items = data.mainDB_[index].collection;
        // Stops before Arcane, so the steps tested run from Common to Uncommon up to Legendary to
        // Arcane. Arcane appears only as a result, and Gold and Silver take no part.
        for (int rarity = 0; rarity < static_cast<int>(T::RarityGradation::Arcane); ++rarity) {
            auto ofRarity = [&](int wanted, auto&& accept) {
                return std::any_of(items.begin(), items.end(), [&](const Item& item) {
                    return static_cast<int>(item.rarity) == wanted && accept(item.type);
                });
            };
            // The two sides accept different types: only guns count as inputs, but knives, gloves
            // and graffiti also count as results. An Epic AKR is satisfied by Legendary gloves in
            // its collection, but not by a Legendary sticker or charm.
            const bool hasGun = ofRarity(rarity, [](T::Type type) { return T::IsGun(type); });
            const bool hasNext =
                ofRarity(rarity + 1, [](T::Type type) { return type != T::Type::Sticker && type != T::Type::Charm; });
            if (hasGun && !hasNext)
                Report(CollectionLabel(static_cast<int>(index)) + ": has " +
                       std::string(EnumName(static_cast<T::RarityGradation>(rarity))) +
                       " guns but nothing of the next rarity to craft them into");
        }
    }
}

// Serves sprites and meshes alike, as both are looked up by name among the art descriptors. An
// empty name or a missing descriptor ends the check, since nothing is left to inspect; an unknown
// style and an empty palette are independent and can both be reported.
void ContentValidator::CheckSprite(const std::string& name, const std::string& where) {
    if (name.empty()) return Report(where + ": sprite not set");
    const auto* art = data.FindArt(name);
    if (art == nullptr) return Report(where + ": sprite " + Quoted(name) + " has no art descriptor");
    if (!knownStyles.contains(art->style))
        Report(where + ": sprite " + Quoted(name) + " has unknown style " + Quoted(art->style));
    if (art->palette.empty()) Report(where + ": sprite " + Quoted(name) + " has an empty palette");
}

void ContentValidator::Report(std::string violation) { violations.push_back(std::move(violation)); }

// Returns 0 for a catalogue without problems and 1 otherwise, whether the problems arose while
// loading or validating.
int RunContentCheck(const std::string& contentDir, std::ostream& out) {
    CatalogueData data;
    std::vector<std::string> problems;
    // A failed load leaves data unchanged, so validating it would only bury the loader's errors
    // under complaints about empty tables. After a successful load, the validator's list replaces
    // the loader's.
    if (CatalogueLoader::LoadFile(contentDir + "/catalogue.json", data, problems))
        problems = ContentValidator::Validate(data);
    for (const auto& line : problems) out << line << '\n';
    if (!problems.empty()) return 1;
    // The totals serve only the summary line, so they are counted once the catalogue has passed.
    size_t items = 0;
    for (const auto& info : data.mainDB_) items += info.collection.size();
    out << "catalogue OK: " << data.mainDB_.size() << " collections, " << items << " items, " << data.caseDB_.size()
        << " cases\n";
    return 0;
}
