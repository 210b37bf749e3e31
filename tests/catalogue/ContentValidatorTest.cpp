#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/ContentValidator.h"
#include "support/TempDir.h"

namespace {

using T = mainDBTypes;
using Item = CatalogueData::ObjectInfo::Collection;

// Loaded on the first call and kept for the rest of the run, so tests must copy it before changing
// anything. A failed load is recorded as a test failure but does not stop the run, and later
// callers then get whatever was read up to that point.
const CatalogueData& RealContent() {
    static const CatalogueData data = [] {
        CatalogueData loaded;
        std::vector<std::string> errors;
        const bool ok =
            CatalogueLoader::LoadFile(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json", loaded, errors);
        EXPECT_TRUE(ok) << (errors.empty() ? "" : errors.front());
        return loaded;
    }();
    return data;
}

// An empty list gives an empty string, so comparing with "" both demands zero violations and
// prints every one of them when the test fails.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) out += line + "\n";
    return out;
}

// Throws when the case is absent, which GoogleTest reports as a failure. A fixture whose case was
// renamed in the content therefore fails clearly instead of changing nothing. The reference points
// into caseDB_ and must not be kept across a change in that vector's size.
CatalogueData::CaseInfo& CaseNamed(CatalogueData& data, const std::string& name) {
    auto found = std::find_if(data.caseDB_.begin(), data.caseDB_.end(),
                              [&](const CatalogueData::CaseInfo& caseInfo) { return caseInfo.name == name; });
    if (found == data.caseDB_.end()) throw std::runtime_error("no case " + name);
    return *found;
}

CatalogueData::CaseInfo& FirstOfType(CatalogueData& data, T::CaseType type) {
    for (auto& caseInfo : data.caseDB_)
        if (caseInfo.caseType == type) return caseInfo;
    throw std::runtime_error("no case of that type");
}

// The enumerator's number serves as the index into mainDB_, which holds as long as the collections
// are stored in enumerator order. The at() call throws for a number beyond the list.
Item& ItemNamed(CatalogueData& data, T::Collection_ collection, const std::string& name) {
    for (auto& item : data.mainDB_.at(static_cast<size_t>(collection)).collection)
        if (item.name == name) return item;
    throw std::runtime_error("no item " + name);
}

// Drops every include of the given rarity from the case.
void DropIncludes(CatalogueData& data, CatalogueData::CaseInfo& caseInfo, T::RarityGradation rarity) {
    // Rarity is looked up in the case's own collection, because an include is only a name. The
    // items stay in mainDB_, so just the case's drop list becomes incomplete.
    std::erase_if(caseInfo.includes,
                  [&](const std::string& name) { return data.FindItem(caseInfo.collection, name).rarity == rarity; });
}

TEST(ContentValidator, TheCommittedCatalogueHasNoViolations) {
    EXPECT_EQ(Joined(ContentValidator::Validate(RealContent())), "");
}

TEST(ContentValidator, RunContentCheckOnTheCommittedCatalogue) {
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(BRASKLIN_CONTENT_DIR, out), 0);
    // A result of 0 from rfind with position 0 means that the output starts with this text. The
    // number of cases is taken from the loaded data below, so adding cases does not break the
    // test, while a change in the number of collections does.
    EXPECT_EQ(out.str().rfind("catalogue OK: 35 collections, ", 0), 0u) << out.str();
    EXPECT_NE(out.str().find(std::to_string(RealContent().caseDB_.size()) + " cases"), std::string::npos);
}

// The temporary directory holds no catalogue.json, so opening the file fails and the check must
// return 1 with the reason in its output.
TEST(ContentValidator, RunContentCheckWithoutACatalogueFails) {
    testsupport::TempDir dir;
    std::ostringstream out;
    EXPECT_EQ(RunContentCheck(dir.Path().string(), out), 1);
    EXPECT_NE(out.str().find("cannot open catalogue file"), std::string::npos) << out.str();
}

// The label also becomes the test's name, so labels must still differ once their punctuation and
// spaces have turned into underscores. The expected text is only a part of one message, which lets
// a fixture leave out the details it does not care about.
struct Fixture {
    const char* label;
    std::function<void(CatalogueData&)> breakIt;
    const char* expected;
};

const Fixture fixtures[] = {
    // 1: one collection per enumerator, in order, named by it
    {"collections swapped", [](CatalogueData& d) { std::swap(d.mainDB_[0], d.mainDB_[1]); },
     "collection 0 (Fable): collectionName is \"Scorpion\", expected \"Fable\""},
    {"underscore dropped", [](CatalogueData& d) { d.mainDB_[20].collectionName = "2Years"; },
     "collection 20 (_2Years): collectionName is \"2Years\""},
    {"collection missing", [](CatalogueData& d) { d.mainDB_.pop_back(); }, "mainDB_ has 34 collections, expected 35"},
    // 2: an item's collection field is its collection's index
    {"item in the wrong collection",
     [](CatalogueData& d) { d.mainDB_[3].collection[2].collection = T::Collection_::Rival; },
     "collection 3 (Sharp) item 2"},
    // 3: unique names
    {"item name twice", [](CatalogueData& d) { d.mainDB_[5].collection[1].name = d.mainDB_[5].collection[0].name; },
     "name used twice in the collection"},
    {"case name twice", [](CatalogueData& d) { d.caseDB_[4].name = d.caseDB_[3].name; }, "case name used twice"},
    {"item name too long to save",
     [](CatalogueData& d) { d.mainDB_[5].collection[1].name = "SPAS \"" + std::string(43, 'x') + "\""; },
     ": name is 50 bytes, at most 48 fit a saved entry"},
    {"case name with a control character", [](CatalogueData& d) { d.caseDB_[4].name = "Line\nCase"; },
     "name holds a control character"},
    {"case named like an item", [](CatalogueData& d) { d.caseDB_[2].name = d.mainDB_[9].collection[0].name; },
     "same name as an item of Halloween2019"},
    // 4: includes exist, and every drawable rarity has an item
    {"includes unknown name", [](CatalogueData& d) { d.caseDB_[0].includes.push_back("AKR \"Nowhere\""); },
     "includes \"AKR \"Nowhere\"\", which is not in"},
    {"includes item of another collection",
     [](CatalogueData& d) {
         auto& fable = CaseNamed(d, "\"Fable\" Case");
         fable.includes.push_back("AWM \"Phoenix\"");
     },
     "includes \"AWM \"Phoenix\"\", which is not in collection 0 (Fable)"},
    {"no Arcane in a standard case",
     [](CatalogueData& d) { DropIncludes(d, CaseNamed(d, "\"Nameless\" Case"), T::RarityGradation::Arcane); },
     "\"Nameless\" Case\": can draw Arcane but includes no item of that rarity"},
    {"no Epic in a standard case",
     [](CatalogueData& d) { DropIncludes(d, CaseNamed(d, "\"Fable\" Case"), T::RarityGradation::Epic); },
     "can draw Epic"},
    {"last entry of a table at zero chance still needs an item",
     [](CatalogueData& d) {
         auto& caseInfo = CaseNamed(d, "\"Fable\" Case");
         caseInfo.useCustomChances = true;
         caseInfo.customChances = {0, 0, 60, 40, 0};
         DropIncludes(d, caseInfo, T::RarityGradation::Legendary);
     },
     "\"Fable\" Case\": can draw Legendary"},
    {"box without Common",
     [](CatalogueData& d) {
         auto& box = FirstOfType(d, T::CaseType::Box);
         DropIncludes(d, box, T::RarityGradation::Common);
     },
     "can draw Common"},
    // 5: table sizes
    {"seven rarity colours", [](CatalogueData& d) { d.rarityColor.pop_back(); },
     "rarityColor has 7 entries, expected 8"},
    {"one currency icon", [](CatalogueData& d) { d.currency.pop_back(); }, "currency has 1 entries, expected 2"},
    {"41 pattern masks", [](CatalogueData& d) { d.patternMasks.pop_back(); },
     "patternMasks has 41 entries, expected 42"},
    {"49 titles", [](CatalogueData& d) { d.titles.pop_back(); }, "titles has 49 entries, expected 50"},
    {"51 badges", [](CatalogueData& d) { d.userTitles.push_back(d.userTitles[0]); }, "userTitles has 51 entries"},
    {"too few avatars", [](CatalogueData& d) { d.avatars.resize(11); }, "avatars has 11 entries, the picker needs 12"},
    // 6: custom tables of at most six entries
    {"seven custom chances",
     [](CatalogueData& d) {
         auto& caseInfo = CaseNamed(d, "\"Fable\" Case");
         caseInfo.useCustomChances = true;
         caseInfo.customChances = {0, 0, 50, 30, 15, 4, 1};
     },
     "custom chance table has 7 entries, expected 1 to 6"},
    {"empty custom table",
     [](CatalogueData& d) {
         auto& caseInfo = CaseNamed(d, "\"Fable\" Case");
         caseInfo.useCustomChances = true;
         caseInfo.customChances.clear();
     },
     "custom chance table has 0 entries"},
    {"custom chances short of 100 %",
     [](CatalogueData& d) {
         auto& caseInfo = CaseNamed(d, "\"Fable\" Case");
         caseInfo.useCustomChances = true;
         caseInfo.customChances = {0, 0, 53, 30, 15, 1};
     },
     "custom chances add up to 9900 hundredths"},
    {"negative custom chance",
     [](CatalogueData& d) {
         auto& caseInfo = CaseNamed(d, "\"Fable\" Case");
         caseInfo.useCustomChances = true;
         caseInfo.customChances = {0, 0, 60, 30, 15, -5};
     },
     "custom chance below 0"},
    // content goals
    {"reward item renamed",
     [](CatalogueData& d) {
         ItemNamed(d, T::Collection_::Nameless, "Dual Daggers\"Harmony\"").name = "Dual Daggers \"Harmony\"";
     },
     "item \"Dual Daggers\"Harmony\"\" is missing from collection 15 (Nameless)"},
    {"reward item in another collection",
     [](CatalogueData& d) {
         auto& origin = d.mainDB_[7].collection;
         auto found =
             std::find_if(origin.begin(), origin.end(), [](const Item& i) { return i.name == "AWM \"Phoenix\""; });
         found->collection = T::Collection_::Empire;
         d.mainDB_[2].collection.push_back(*found);
         origin.erase(found);
     },
     "item \"AWM \"Phoenix\"\" is missing from collection 7 (Origin)"},
    {"reward case missing", [](CatalogueData& d) { CaseNamed(d, "\"Fable\" Case").name = "Fable Case"; },
     "case \"\"Fable\" Case\" is missing"},
    {"no cheap Arcane",
     [](CatalogueData& d) {
         for (auto& info : d.mainDB_)
             for (auto& item : info.collection)
                 if (item.rarity == T::RarityGradation::Arcane) item.price.first = std::max(item.price.first, 5000.5f);
     },
     "no Arcane item on the market with a base price of at most 5000"},
    {"cheap Arcane only off the market",
     [](CatalogueData& d) {
         for (auto& info : d.mainDB_)
             for (auto& item : info.collection)
                 if (item.rarity == T::RarityGradation::Arcane && item.price.first <= 5000.0f)
                     info.DontPresentOnMarket = true;
     },
     "no Arcane item on the market"},
    {"a type never used",
     [](CatalogueData& d) {
         for (auto& info : d.mainDB_)
             for (auto& item : info.collection)
                 if (item.type == T::Type::Fang) item.type = T::Type::Kukri;
     },
     "no item of type Fang"},
    {"craft-up dead end",
     [](CatalogueData& d) {
         for (auto& item : d.mainDB_[0].collection)
             if (item.rarity == T::RarityGradation::Arcane) item.rarity = T::RarityGradation::Gold;
     },
     "collection 0 (Fable): has Legendary guns but nothing of the next rarity"},
    {"too few items",
     [](CatalogueData& d) {
         for (auto& info : d.mainDB_) info.collection.resize(6);
     },
     "items, expected at least 400"},
    {"small collection", [](CatalogueData& d) { d.mainDB_[12].collection.resize(5); },
     "collection 12 (TravellersBag): has 5 items, expected at least 6"},
    {"too few boxes",
     [](CatalogueData& d) {
         std::erase_if(d.caseDB_, [](const CatalogueData::CaseInfo& c) { return c.caseType == T::CaseType::Box; });
     },
     "0 boxes, expected at least 4"},
    {"badly formed name", [](CatalogueData& d) { d.mainDB_[1].collection[0].name = "Storm"; }, "name is not"},
    {"display name without the skin quotes",
     [](CatalogueData& d) {
         auto& item = d.mainDB_[1].collection[0];
         item.name = d.DisplayName(item.type) + " Storm";
     },
     "name is not"},
    {"base price under 1", [](CatalogueData& d) { d.mainDB_[4].collection[0].price.first = 0.5f; },
     "base price must be at least 1"},
    {"a Gold item in a case",
     [](CatalogueData& d) { CaseNamed(d, "\"Luxury\" Case").includes.push_back("AKR \"Sovereign Crown\""); },
     "of rarity Gold, which cases never drop"},
    {"a gun in a sticker pack",
     [](CatalogueData& d) {
         auto& pack = CaseNamed(d, "\"Halloween 2019\" Sticker Pack");
         for (const auto& item : d.mainDB_[9].collection)
             if (T::IsGun(item.type)) {
                 pack.includes.push_back(item.name);
                 break;
             }
     },
     "which is not a sticker"},
    {"a sticker in a charm pack",
     [](CatalogueData& d) {
         auto& pack = CaseNamed(d, "\"Shine\" Charm Pack");
         for (const auto& item : d.mainDB_[33].collection)
             if (item.type == T::Type::Sticker) {
                 pack.includes.push_back(item.name);
                 break;
             }
     },
     "which is not a charm"},
    {"an item listed twice", [](CatalogueData& d) { d.caseDB_[0].includes.push_back(d.caseDB_[0].includes[0]); },
     "twice"},
    {"case price zero", [](CatalogueData& d) { d.caseDB_[1].price = 0; }, "price must be above 0"},
    {"icon not set", [](CatalogueData& d) { d.mainDB_[6].collection[3].icon = {}; }, "icon: sprite not set"},
    {"sprite without descriptor", [](CatalogueData& d) { d.caseDB_[0].icon = {"case/none"}; },
     "sprite \"case/none\" has no art descriptor"},
    {"unknown art style", [](CatalogueData& d) { d.art.at(d.mainDB_[0].collectionIcon.name).style = "plaid"; },
     "unknown style \"plaid\""},
    {"empty palette", [](CatalogueData& d) { d.art.at(d.avatars[0].name).palette.clear(); }, "has an empty palette"},
    {"charm without mesh",
     [](CatalogueData& d) {
         for (auto& item : d.mainDB_[12].collection) item.mesh = {};
     },
     "mesh: sprite not set"},
    {"thresholds not rising", [](CatalogueData& d) { d.titles[10].poitnsToUp = d.titles[9].poitnsToUp; },
     "title 10: poitnsToUp"},
    {"title without name", [](CatalogueData& d) { d.titles[4].name.clear(); }, "title 4: has no name"},
    {"type without display name", [](CatalogueData& d) { d.typeDisplayNames[5].clear(); },
     "type Deagle has no display name"},
    {"rarity out of range",
     [](CatalogueData& d) { d.mainDB_[2].collection[0].rarity = static_cast<T::RarityGradation>(8); },
     "rarity out of range"},
    {"case collection out of range",
     [](CatalogueData& d) { d.caseDB_[0].collection = static_cast<T::Collection_>(35); }, "collection out of range"},
};

class BrokenContent : public ::testing::TestWithParam<Fixture> {};

TEST_P(BrokenContent, ReportsTheViolation) {
    // A copy by value keeps the damage inside this test; the shared catalogue stays whole for the
    // next fixture.
    CatalogueData data = RealContent();
    GetParam().breakIt(data);
    const auto violations = ContentValidator::Validate(data);
    // One match is enough because a single change can break several rules. Swapping two
    // collections, for instance, also leaves their items with a collection field that no longer
    // equals the index.
    const bool found = std::any_of(violations.begin(), violations.end(), [](const std::string& line) {
        return line.find(GetParam().expected) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected: " << GetParam().expected << "\ngot:\n" << Joined(violations);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "41 pattern masks"
// becomes "41_pattern_masks".
INSTANTIATE_TEST_SUITE_P(OnePerRule, BrokenContent, ::testing::ValuesIn(fixtures),
                         [](const ::testing::TestParamInfo<Fixture>& param) {
                             std::string name = param.param.label;
                             std::replace_if(
                                 name.begin(), name.end(),
                                 [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

}  // namespace
