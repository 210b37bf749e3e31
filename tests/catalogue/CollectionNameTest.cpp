#include "catalogue/CollectionName.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace {

using C = mainDBTypes::Collection_;

TEST(CollectionNameTest, EnumeratorsReadAsWords) {
    const std::pair<C, const char*> cases[] = {
        {C::Fable, "Fable"},
        {C::DragonRise, "Dragon Rise"},
        {C::NewYear2021, "New Year 2021"},
        {C::_2Years, "2 Years"},
        {C::ProjectZ9, "Project Z9"},
        {C::SubjectX, "Subject X"},
        {C::Halloween2019, "Halloween 2019"},
        {C::HotWinterParty2023, "Hot Winter Party 2023"},
    };
    for (const auto& [collection, name] : cases) EXPECT_EQ(CollectionDisplayName(collection), name);
}

// The catalogue names each case after its collection in quotes: every collection's display name is
// the quoted part of the names of all its cases.
TEST(CollectionNameTest, EveryCatalogueCollectionReadsAsItsCasesCallIt) {
    std::ifstream file(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json");
    const nlohmann::json catalogue = nlohmann::json::parse(file);
    size_t checked = 0;
    for (const nlohmann::json& caseInfo : catalogue["caseDB_"]) {
        const std::string name = caseInfo["name"];
        // The search starts at 1 to step over the opening quote. For "Fable" Case in quotes, close
        // is 6 and the five characters from index 1 are Fable.
        const size_t close = name.find('"', 1);
        ASSERT_TRUE(name.starts_with('"') && close != std::string::npos) << name;
        const auto collection = ParseEnum<C>(caseInfo["collection"].get<std::string>());
        ASSERT_TRUE(collection) << name;
        EXPECT_EQ(CollectionDisplayName(*collection), name.substr(1, close - 1));
        ++checked;
    }
    // Keeps the test from passing on an empty or nearly empty case list, where the loop would
    // check little or nothing.
    EXPECT_GT(checked, 40u);
}

}  // namespace
