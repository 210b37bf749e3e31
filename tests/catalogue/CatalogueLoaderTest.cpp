/*
 * Loads catalogue documents from text and from files, and checks what reaches the catalogue and
 * what is refused. Most tests start from a minimal valid document, change one thing in it and pass
 * the result to the loader as text. A refused document must leave a readable error that names the
 * place, and must not alter the catalogue that was passed in. That second rule is checked with a
 * marked catalogue whose single case has to survive the attempt.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "catalogue/CatalogueLoader.h"
#include "support/TempDir.h"

namespace {

using T = mainDBTypes;
using Json = nlohmann::json;

// The folder comes from a macro that the build has to define, so the test does not depend on the
// working directory.
const std::string contentFile = std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json";

// The smallest document the loader accepts (the validator would not).
Json MinimalDocument() {
    // Holds one of each kind of entry and leaves out optional fields such as the item's pattern.
    // The key spellings, including "poitnsToUp", must match what the loader reads.
    return Json::parse(R"({
      "typeDisplayNames": {"AKR": "AKR", "Deagle": "Desert Eagle"},
      "rarityColor": ["#ffffff", "#eead3e80"],
      "currency": [], "avatars": ["avatar/00"], "userTitles": [], "patternMasks": [null],
      "titles": [{"name": "Recruit I", "poitnsToUp": 500}],
      "mainDB_": [{"collectionName": "Fable", "collectionBG": null, "collectionIcon": "collection/Fable/badge",
                   "CantBeStattrack": true,
                   "collection": [{"name": "AKR \"X\"", "type": "AKR", "rarity": "Rare", "collection": "Fable",
                                   "icon": {"sprite": "i", "style": "icon", "palette": ["#102030"], "seed": 4,
                                            "subject": "AKR", "source": "t", "detail": 2},
                                   "texture": "t", "price": [2.5, 5], "newUV": true}]}],
      "caseDB_": [{"name": "\"Fable\" Case", "icon": "c", "collection": "Fable", "caseType": "Box", "price": 100,
                   "useCustomChances": true, "customChances": [60, 40], "includes": ["AKR \"X\""]}]
    })");
}

// A catalogue that a failed load must leave exactly as it was.
CatalogueData Marked() {
    // The mark is a case name that no document here contains, so a partly applied load would show.
    CatalogueData data;
    data.caseDB_.resize(1);
    data.caseDB_[0].name = "untouched";
    return data;
}

TEST(CatalogueLoader, ReadsEveryFieldOfTheMinimalDocument) {
    CatalogueData data;
    std::vector<std::string> errors;
    // The message after the check is evaluated only when the check fails, so an empty error list
    // does no harm on success.
    ASSERT_TRUE(CatalogueLoader::LoadText(MinimalDocument().dump(), data, errors)) << errors.front();
    EXPECT_TRUE(errors.empty());
    ASSERT_EQ(data.mainDB_.size(), 1u);
    const auto& fable = data.mainDB_[0];
    EXPECT_TRUE(fable.CantBeStattrack);
    EXPECT_FALSE(fable.DontPresentOnMarket);
    EXPECT_FALSE(fable.collectionBG.IsSet());
    // Reading with at() throws on an empty list, which fails the test instead of reading invalid
    // memory.
    const auto& item = fable.collection.at(0);
    EXPECT_EQ(item.name, "AKR \"X\"");
    EXPECT_EQ(item.rarity, T::RarityGradation::Rare);
    EXPECT_EQ(item.price, (std::pair<float, float>{2.5f, 5.0f}));
    EXPECT_TRUE(item.newUV);
    EXPECT_FALSE(item.pattern.IsSet());
    // The item itself keeps only the sprite name. The full description goes into a shared store,
    // where it is found by that name.
    EXPECT_EQ(item.icon.name, "i");
    const auto* icon = data.FindArt("i");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->style, "icon");
    EXPECT_EQ(icon->seed, 4u);
    EXPECT_EQ(icon->source, "t");
    EXPECT_EQ(icon->detail, 2);
    // The pairs of hex digits 10, 20 and 30 are 16, 32 and 48 out of 255. Without a fourth pair
    // the colour is opaque.
    EXPECT_EQ(icon->palette.at(0), (T::Color{16 / 255.0f, 32 / 255.0f, 48 / 255.0f, 1.0f}));
    // The fourth pair of "#eead3e80" is the alpha: hex 80 is 128, about half.
    EXPECT_EQ(data.rarityColor.at(1).a, 128 / 255.0f);
    EXPECT_EQ(data.DisplayName(T::Type::Deagle), "Desert Eagle");
    // A type that the document does not list is no error and gives an empty display name.
    EXPECT_EQ(data.DisplayName(T::Type::Fang), "");
    const auto& box = data.caseDB_.at(0);
    EXPECT_EQ(box.caseType, T::CaseType::Box);
    EXPECT_TRUE(box.useCustomChances);
    EXPECT_EQ(box.customChances, (std::vector<float>{60.0f, 40.0f}));
    EXPECT_EQ(data.titles.size(), 1u);  // the authored list replaces the 50 defaults
    // The document has no chances of its own, so the tables from construction stay in place.
    EXPECT_EQ(data.chances, CatalogueData::StandardChances());
}

// Uses the real content, so the numbers and names here have to follow it: adding a collection
// changes the count of 35.
TEST(CatalogueLoader, ReadsTheCommittedCatalogue) {
    CatalogueData data;
    std::vector<std::string> errors;
    ASSERT_TRUE(CatalogueLoader::LoadFile(contentFile, data, errors)) << errors.front();
    EXPECT_EQ(data.mainDB_.size(), 35u);
    EXPECT_EQ(data.FindItem(T::Collection_::Nameless, "Dual Daggers\"Harmony\"").type, T::Type::DaggerKnife);
    EXPECT_EQ(data.DisplayName(T::Type::DaggerKnife), "Dual Daggers");
    EXPECT_TRUE(data.IsCaseName("\"Nameless\" Case"));
}

TEST(CatalogueLoader, MissingFileIsAnErrorAndLeavesTheTargetAlone) {
    testsupport::TempDir dir;
    CatalogueData data = Marked();
    std::vector<std::string> errors;
    EXPECT_FALSE(CatalogueLoader::LoadFile((dir / "catalogue.json").string(), data, errors));
    // Stops the test before errors[0] is read if the list does not hold exactly one message.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("cannot open"), std::string::npos);
    EXPECT_EQ(data.caseDB_.at(0).name, "untouched");
}

TEST(CatalogueLoader, BrokenFilesGiveErrorsNotCrashes) {
    testsupport::TempDir dir;
    // Each content is paired with the words its error must contain. They range from an empty file
    // and a cut-off document to valid JSON of the wrong shape.
    const std::pair<std::string, std::string> files[] = {
        {"", "not valid JSON"},           {"{\"mainDB_\": [", "not valid JSON"},
        {"\xff\xfe{}", "not valid JSON"}, {"[1, 2]", "top level must be an object"},
        {"{}", "missing \"mainDB_\""},
    };
    for (const auto& [text, expected] : files) {
        const auto path = dir / "catalogue.json";
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the loader opens the file. Binary mode keeps the bytes as given, and each round
        // replaces the previous content.
        std::ofstream(path, std::ios::binary) << text;
        CatalogueData data = Marked();
        std::vector<std::string> errors;
        EXPECT_FALSE(CatalogueLoader::LoadFile(path.string(), data, errors)) << text;
        const std::string wanted = expected;  // clang 14 cannot capture a structured binding
        // Searches the whole list, because one document can break several rules and the order of
        // the messages is not part of the test.
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.find(wanted) != std::string::npos;
        });
        EXPECT_TRUE(found) << text << ": " << (errors.empty() ? "no errors" : errors[0]);
        EXPECT_EQ(data.caseDB_.at(0).name, "untouched");
    }
}

// One way to spoil the minimal document. The change is made in place, and the expected text is
// only a part of the message, so the wording around it may vary.
struct Breakage {
    const char* label;
    std::function<void(Json&)> apply;
    const char* expected;
};

// Returns a reference into the document, so an assignment through it changes the document and not
// a copy.
Json& FirstItem(Json& doc) { return doc["mainDB_"][0]["collection"][0]; }

TEST(CatalogueLoader, MistypedFieldsAreReportedWithTheirPlace) {
    // The expected texts mostly include the path, down to the array position, since that is what
    // lets someone find the entry in a large file. Numbers are checked against the type that will
    // hold them: 3000000000 is a whole number but exceeds the 32-bit limit of 2147483647.
    const Breakage table[] = {
        {"unknown type", [](Json& d) { FirstItem(d)["type"] = "AK47"; },
         "mainDB_[0].collection[0].type: unknown value"},
        {"rarity as number", [](Json& d) { FirstItem(d)["rarity"] = 3; }, "collection[0].rarity: unknown value 3"},
        {"price of one number", [](Json& d) { FirstItem(d)["price"] = {1}; }, "price: must hold exactly two numbers"},
        {"price text",
         [](Json& d) {
             // A braced list of a text and a number becomes a JSON array of two, so the length is
             // right and only the first element is refused.
             FirstItem(d)["price"] = {"a", 2};
         },
         "price[0]: must be a finite number"},
        {"huge price",
         [](Json& d) {
             // 1e300 is finite as a double but far beyond the largest float, about 3.4e38, and
             // would become infinity when stored as a price.
             FirstItem(d)["price"] = {1e300, 2};
         },
         "price[0]: must be a finite number"},
        {"icon number", [](Json& d) { FirstItem(d)["icon"] = 5; }, "icon: must be null, a name or a descriptor"},
        {"descriptor without palette", [](Json& d) { FirstItem(d)["icon"].erase("palette"); }, "missing \"palette\""},
        {"bad palette colour", [](Json& d) { FirstItem(d)["icon"]["palette"] = {"red"}; },
         "palette[0]: must be a colour"},
        {"unknown item field", [](Json& d) { FirstItem(d)["prize"] = 3; }, "unknown field \"prize\""},
        {"newUV text", [](Json& d) { FirstItem(d)["newUV"] = "yes"; }, "newUV: must be true or false"},
        {"fractional case price", [](Json& d) { d["caseDB_"][0]["price"] = 1.5; },
         "caseDB_[0].price: must be a 32-bit"},
        {"case price too big", [](Json& d) { d["caseDB_"][0]["price"] = 3000000000LL; },
         "must be a 32-bit whole number"},
        {"includes text", [](Json& d) { d["caseDB_"][0]["includes"] = "x"; }, "includes: must be an array of names"},
        {"includes number", [](Json& d) { d["caseDB_"][0]["includes"][0] = 7; }, "includes[0]: must be a string"},
        {"case without name", [](Json& d) { d["caseDB_"][0].erase("name"); }, "caseDB_[0]: missing \"name\""},
        {"unknown case type", [](Json& d) { d["caseDB_"][0]["caseType"] = "Crate"; }, "caseType: unknown value"},
        {"short colour", [](Json& d) { d["rarityColor"][0] = "#12345"; }, "rarityColor[0]: must be a colour"},
        {"unknown display type", [](Json& d) { d["typeDisplayNames"]["AK"] = "x"; }, "unknown type \"AK\""},
        {"titles object", [](Json& d) { d["titles"] = Json::object(); }, "catalogue.titles: must be an array"},
        {"title threshold text", [](Json& d) { d["titles"][0]["poitnsToUp"] = "500"; }, "poitnsToUp: must be a 32-bit"},
        {"collection not object", [](Json& d) { d["mainDB_"][0] = 1; }, "mainDB_[0]: must be an object"},
        {"avatars object", [](Json& d) { d["avatars"] = Json::object(); }, "catalogue.avatars: must be an array"},
        {"unknown root field", [](Json& d) { d["extras"] = 1; }, "unknown field \"extras\""},
        {"one sprite described twice",
         [](Json& d) {
             // The copy keeps the sprite name and differs only in its seed, 5 instead of 4. Two
             // descriptions under one name would leave it open which artwork is meant.
             Json other = FirstItem(d)["icon"];
             other["seed"] = 5;
             d["caseDB_"][0]["icon"] = other;
         },
         "sprite \"i\" is described twice, differently"},
    };
    for (const auto& row : table) {
        // Built again for each row, so changes do not add up and an error can only come from the
        // row's own change.
        Json doc = MinimalDocument();
        row.apply(doc);
        CatalogueData data = Marked();
        std::vector<std::string> errors;
        EXPECT_FALSE(CatalogueLoader::LoadText(doc.dump(), data, errors)) << row.label;
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& error) {
            return error.find(row.expected) != std::string::npos;
        });
        EXPECT_TRUE(found) << row.label << ": " << (errors.empty() ? "no errors" : errors[0]);
        // One bad field refuses the whole document; the valid parts around it are not applied
        // either.
        EXPECT_EQ(data.caseDB_.at(0).name, "untouched") << row.label;
    }
}

// The counterpart of the conflict above: several entries may repeat a sprite's description as long
// as the copies are equal.
TEST(CatalogueLoader, TheSameDescriptorTwiceIsFine) {
    Json doc = MinimalDocument();
    doc["caseDB_"][0]["icon"] = FirstItem(doc)["icon"];
    CatalogueData data;
    std::vector<std::string> errors;
    EXPECT_TRUE(CatalogueLoader::LoadText(doc.dump(), data, errors));
    EXPECT_EQ(data.caseDB_.at(0).icon.name, "i");
}

}  // namespace

// The error text used to serialise the refused value whole, recursing once per level.
TEST(CatalogueLoader, ADeeplyNestedOrHugeValueIsRefusedWithAShortErrorText) {
    // The value is spliced into the finished text, so the test does not have to build or serialise
    // the deep structure itself.
    const std::string document = MinimalDocument().dump();
    // Written without a space after the colon, as dump() does by default. The assertion below
    // stops the test if the field is not found in that form.
    const std::string field = "\"type\":\"AKR\"";
    const size_t at = document.find(field);
    ASSERT_NE(at, std::string::npos);
    // One value is nested 100000 levels deep, the other is a flat string of 1048576 characters, so
    // both depth and length are tried.
    const std::string values[] = {std::string(100000, '[') + std::string(100000, ']'),
                                  "\"" + std::string(1 << 20, 'x') + "\""};
    for (const std::string& value : values) {
        std::string text = document;
        // Only the first item's type is replaced. The text stays well-formed JSON, so the refusal
        // comes from the field check and not from the parser.
        text.replace(at, field.size(), "\"type\":" + value);
        CatalogueData data = Marked();
        std::vector<std::string> errors;
        EXPECT_FALSE(CatalogueLoader::LoadText(text, data, errors));
        ASSERT_EQ(errors.size(), 1u);
        // The printed message is cut to 200 characters, so that a failure does not flood the test
        // output with the value.
        EXPECT_NE(errors[0].find("collection[0].type: unknown value"), std::string::npos) << errors[0].substr(0, 200);
        // The limit holds for both values and shows that the error quotes a short part of them at
        // most.
        EXPECT_LT(errors[0].size(), 200u);
        EXPECT_EQ(data.caseDB_.at(0).name, "untouched");
    }
}
