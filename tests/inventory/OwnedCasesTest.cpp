#include "inventory/OwnedCases.h"

#include <gtest/gtest.h>

namespace {

using ItemType = mainDBTypes::ItemType;

ItemData Entry(std::string name, ItemType type) {
    ItemData entry;
    entry.info.name = std::move(name);
    entry.type = type;
    return entry;
}

TEST(OwnedCasesTest, TheNewestCaseOfThatNameIsFound) {
    const std::vector<ItemData> entries{
        Entry("\"Fable\" Case", ItemType::Case), Entry("AKR \"Swirl\"", ItemType::Weapon),
        Entry("\"Fable\" Case", ItemType::Case), Entry("\"Rival\" Case", ItemType::Case)};
    EXPECT_EQ(LastOwnedCase(entries, "\"Fable\" Case"), 2);
    EXPECT_EQ(LastOwnedCase(entries, "\"Rival\" Case"), 3);
}

TEST(OwnedCasesTest, AnItemNamedLikeTheCaseOrNoEntryAtAllFindsNothing) {
    const std::vector<ItemData> entries{Entry("\"Fable\" Case", ItemType::Weapon),
                                        Entry("\"Rival\" Case", ItemType::Case)};
    EXPECT_EQ(LastOwnedCase(entries, "\"Fable\" Case"), std::nullopt);
    EXPECT_EQ(LastOwnedCase({}, "\"Fable\" Case"), std::nullopt);
    EXPECT_EQ(LastOwnedCase(entries, ""), std::nullopt);
}

}  // namespace
