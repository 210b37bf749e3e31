#include "catalogue/CatalogueTypes.h"

#include <span>

namespace {

using T = mainDBTypes;

// Each table lists the enumerators' texts in value order, so the value is the index.
constexpr std::array<std::string_view, T::CurrencyCount> currencyNames{"Gold", "Coin"};

constexpr std::array<std::string_view, T::CaseTypeCount> caseTypeNames{"Case", "Box", "StickerPack", "CharmPack"};

constexpr std::array<std::string_view, T::ItemTypeCount> itemTypeNames{"None",    "Knife", "Case",
                                                                       "Sticker", "Charm", "Weapon"};

constexpr std::array<std::string_view, T::RarityCount> rarityNames{"Common",    "Uncommon", "Rare", "Epic",
                                                                   "Legendary", "Arcane",   "Gold", "Silver"};

constexpr std::array<std::string_view, T::CollectionCount> collectionNames{"Fable",
                                                                           "Scorpion",
                                                                           "Empire",
                                                                           "Sharp",
                                                                           "Rainbow",
                                                                           "Furious",
                                                                           "Rival",
                                                                           "Origin",
                                                                           "Competitive",
                                                                           "Halloween2019",
                                                                           "NewYear2021",
                                                                           "CursedSouls",
                                                                           "TravellersBag",
                                                                           "Revival",
                                                                           "Halloween2020",
                                                                           "Nameless",
                                                                           "ProjectZ9",
                                                                           "DragonRise",
                                                                           "HotWinterParty2023",
                                                                           "ProjectPandora",
                                                                           "_2Years",
                                                                           "Legends",
                                                                           "WinterFun2022",
                                                                           "Revenge",
                                                                           "Fireborn",
                                                                           "SpaceVision",
                                                                           "NewYear2020",
                                                                           "Assistance",
                                                                           "_5Years",
                                                                           "_4Years",
                                                                           "Sunstrike",
                                                                           "SubjectX",
                                                                           "FrostyChaos",
                                                                           "Shine",
                                                                           "Luxury"};

constexpr std::array<std::string_view, T::TypeCount> typeNames{
    "AKR",       "AKR12",     "AWM",     "Butterfly", "DaggerKnife", "Deagle",    "Graffity", "FabM",  "Famas",
    "FiveSeven", "FlipKnife", "FnFal",   "G22",       "Gloves",      "jKommando", "Karambit", "Kunai", "M4",
    "M4A1",      "M9Bayonet", "M16",     "M40",       "M60",         "M110",      "MP5",      "MP7",   "P90",
    "P350",      "Scorpion",  "Sticker", "SM1014",    "Tanto",       "Tec9",      "UMP45",    "USP",   "Charm",
    "MAC10",     "SPAS",      "Kukri",   "Berettas",  "Stiletto",    "Fang"};

// The array sizes come from the count constants, so a forgotten trailing text still compiles and
// shows up here as an empty name.
template <class E>
std::string_view NameIn(std::span<const std::string_view> names, E value) {
    // Widening to a signed type keeps a value such as -1 negative, so the range test below rejects
    // it before the cast to size_t could turn it into a huge index.
    const auto index = static_cast<int64_t>(value);
    if (index < 0 || index >= static_cast<int64_t>(names.size())) return {};
    return names[static_cast<size_t>(index)];
}

// Linear search whose matching position is cast back to the enumerator: "Epic" is found at index 3
// of rarityNames and becomes Epic.
template <class E>
std::optional<E> ParseIn(std::span<const std::string_view> names, std::string_view text) {
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<E>(i);
    }
    return std::nullopt;
}

}  // namespace

std::string_view EnumName(T::Currency value) { return NameIn(currencyNames, value); }
std::string_view EnumName(T::CaseType value) { return NameIn(caseTypeNames, value); }
std::string_view EnumName(T::ItemType value) { return NameIn(itemTypeNames, value); }
std::string_view EnumName(T::RarityGradation value) { return NameIn(rarityNames, value); }
std::string_view EnumName(T::Collection_ value) { return NameIn(collectionNames, value); }
std::string_view EnumName(T::Type value) { return NameIn(typeNames, value); }

template <>
std::optional<T::Currency> ParseEnum(std::string_view text) {
    return ParseIn<T::Currency>(currencyNames, text);
}
template <>
std::optional<T::CaseType> ParseEnum(std::string_view text) {
    return ParseIn<T::CaseType>(caseTypeNames, text);
}
template <>
std::optional<T::ItemType> ParseEnum(std::string_view text) {
    return ParseIn<T::ItemType>(itemTypeNames, text);
}
template <>
std::optional<T::RarityGradation> ParseEnum(std::string_view text) {
    return ParseIn<T::RarityGradation>(rarityNames, text);
}
template <>
std::optional<T::Collection_> ParseEnum(std::string_view text) {
    return ParseIn<T::Collection_>(collectionNames, text);
}
template <>
std::optional<T::Type> ParseEnum(std::string_view text) {
    return ParseIn<T::Type>(typeNames, text);
}
