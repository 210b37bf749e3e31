#include <gtest/gtest.h>

#include "catalogue/CatalogueTypes.h"

namespace {

using T = mainDBTypes;

struct Named {
    int value;
    std::string_view name;
};

TEST(CatalogueTypes, CollectionValuesAndNames) {
    const Named table[] = {{0, "Fable"},    {7, "Origin"},   {15, "Nameless"}, {18, "HotWinterParty2023"},
                           {20, "_2Years"}, {28, "_5Years"}, {29, "_4Years"},  {34, "Luxury"}};
    for (const auto& row : table) {
        EXPECT_EQ(EnumName(static_cast<T::Collection_>(row.value)), row.name);
        EXPECT_EQ(ParseEnum<T::Collection_>(row.name), static_cast<T::Collection_>(row.value));
    }
    EXPECT_EQ(static_cast<int>(T::Collection_::_2Years), 20);
    EXPECT_EQ(static_cast<int>(T::Collection_::Sunstrike), 30);
}

TEST(CatalogueTypes, TypeValuesAndNames) {
    const Named table[] = {{0, "AKR"},      {4, "DaggerKnife"}, {6, "Graffity"},  {14, "jKommando"}, {28, "Scorpion"},
                           {29, "Sticker"}, {35, "Charm"},      {39, "Berettas"}, {41, "Fang"}};
    for (const auto& row : table) {
        EXPECT_EQ(EnumName(static_cast<T::Type>(row.value)), row.name);
        EXPECT_EQ(ParseEnum<T::Type>(row.name), static_cast<T::Type>(row.value));
    }
    EXPECT_EQ(static_cast<int>(T::Type::Fang), 41);
    EXPECT_EQ(static_cast<int>(T::Type::jKommando), 14);
}

TEST(CatalogueTypes, SmallEnumerations) {
    EXPECT_EQ(EnumName(T::Currency::Coin), "Coin");
    EXPECT_EQ(static_cast<int>(T::CaseType::CharmPack), 3);
    EXPECT_EQ(EnumName(T::CaseType::StickerPack), "StickerPack");
    EXPECT_EQ(static_cast<int>(T::ItemType::Weapon), 5);
    EXPECT_EQ(EnumName(T::ItemType::None), "None");
    EXPECT_EQ(static_cast<int>(T::RarityGradation::Silver), 7);
    EXPECT_EQ(EnumName(T::RarityGradation::Arcane), "Arcane");
    // Fixes the storage size of the enumeration at four bytes, so a narrower underlying type would
    // fail here.
    EXPECT_EQ(sizeof(T::Type), 4u);
}

// Needs enumerators that run from 0 to count - 1 without gaps. The ASSERT leaves only this helper
// when a name is empty, so the caller still goes on to the next enumeration.
template <class E>
void ExpectRoundTrip(int count) {
    for (int value = 0; value < count; ++value) {
        const auto name = EnumName(static_cast<E>(value));
        ASSERT_FALSE(name.empty()) << value;
        EXPECT_EQ(ParseEnum<E>(name), static_cast<E>(value)) << name;
    }
    // The first value past the end and -1 must both be nameless. An enumerator added and named
    // without raising its count fails here, because the value equal to the old count then has a
    // name.
    EXPECT_TRUE(EnumName(static_cast<E>(count)).empty());
    EXPECT_TRUE(EnumName(static_cast<E>(-1)).empty());
}

TEST(CatalogueTypes, EveryEnumeratorRoundTripsAndOutOfRangeHasNoName) {
    ExpectRoundTrip<T::Currency>(T::CurrencyCount);
    ExpectRoundTrip<T::CaseType>(T::CaseTypeCount);
    ExpectRoundTrip<T::ItemType>(T::ItemTypeCount);
    ExpectRoundTrip<T::RarityGradation>(T::RarityCount);
    ExpectRoundTrip<T::Collection_>(T::CollectionCount);
    ExpectRoundTrip<T::Type>(T::TypeCount);
}

// The result tells by its truth whether the name was found, separately from the value it holds, so
// AKR with value 0 still counts as found. Nothing is trimmed or folded: a trailing space or a
// different first letter is enough to miss.
TEST(CatalogueTypes, ParsingIsExactAndCaseSensitive) {
    EXPECT_FALSE(ParseEnum<T::Collection_>("2Years"));
    EXPECT_FALSE(ParseEnum<T::Collection_>("fable"));
    EXPECT_FALSE(ParseEnum<T::Type>("JKommando"));
    EXPECT_FALSE(ParseEnum<T::Type>("AKR "));
    EXPECT_FALSE(ParseEnum<T::Type>(""));
    // The gun and the knife share no name: "Scorpion" is the knife type and also a collection.
    EXPECT_EQ(ParseEnum<T::Type>("Scorpion"), T::Type::Scorpion);
    EXPECT_EQ(ParseEnum<T::Collection_>("Scorpion"), T::Collection_::Scorpion);
}

TEST(CatalogueTypes, ClassMembership) {
    struct Row {
        T::Type type;
        bool knife;
        bool gun;
        T::ItemType kind;
    };
    const Row table[] = {
        {T::Type::AKR, false, true, T::ItemType::Weapon},      {T::Type::Berettas, false, true, T::ItemType::Weapon},
        {T::Type::Deagle, false, true, T::ItemType::Weapon},   {T::Type::SPAS, false, true, T::ItemType::Weapon},
        {T::Type::Gloves, true, false, T::ItemType::Knife},    {T::Type::Graffity, true, false, T::ItemType::Knife},
        {T::Type::Scorpion, true, false, T::ItemType::Knife},  {T::Type::Fang, true, false, T::ItemType::Knife},
        {T::Type::jKommando, true, false, T::ItemType::Knife}, {T::Type::Sticker, false, false, T::ItemType::Sticker},
        {T::Type::Charm, false, false, T::ItemType::Charm},
    };
    for (const auto& row : table) {
        EXPECT_EQ(T::IsKnifeClass(row.type), row.knife) << EnumName(row.type);
        EXPECT_EQ(T::IsGun(row.type), row.gun) << EnumName(row.type);
        EXPECT_EQ(T::InventoryKindOf(row.type), row.kind) << EnumName(row.type);
    }
}

TEST(CatalogueTypes, FourteenKnivesAndTwentySixGuns) {
    int knives = 0;
    int guns = 0;
    for (int value = 0; value < T::TypeCount; ++value) {
        const auto type = static_cast<T::Type>(value);
        // The bool results add up as 0 or 1. The classes may not overlap, and 14 knives, 26 guns,
        // Sticker and Charm make 42 types, which fits Fang holding value 41.
        knives += T::IsKnifeClass(type);
        guns += T::IsGun(type);
        EXPECT_FALSE(T::IsKnifeClass(type) && T::IsGun(type)) << EnumName(type);
    }
    EXPECT_EQ(knives, 14);
    EXPECT_EQ(guns, 26);
    // nonGunTypes starts with the knives in the order of knifeTypes and then has Sticker and Charm
    // at 14 and 15. Reordering one array without the other breaks the loop below.
    EXPECT_EQ(T::nonGunTypes[14], T::Type::Sticker);
    EXPECT_EQ(T::nonGunTypes[15], T::Type::Charm);
    for (size_t i = 0; i < T::knifeTypes.size(); ++i) EXPECT_EQ(T::knifeTypes[i], T::nonGunTypes[i]);
}

TEST(CatalogueTypes, BoxesArePaidInCoin) {
    EXPECT_EQ(T::PayingCurrency(T::CaseType::Box), T::Currency::Coin);
    EXPECT_EQ(T::PayingCurrency(T::CaseType::Case), T::Currency::Gold);
    EXPECT_EQ(T::PayingCurrency(T::CaseType::StickerPack), T::Currency::Gold);
    EXPECT_EQ(T::PayingCurrency(T::CaseType::CharmPack), T::Currency::Gold);
}

}  // namespace
