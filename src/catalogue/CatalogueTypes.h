#pragma once
// The catalogue's enumerations and plain records, usable without the mainDB component (save
// records, tools and tests include only this). mainDB derives from mainDBTypes, so every name here
// is spelled mainDB::Type, mainDB::ObjectInfo::Collection and so on.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Sprite.h"
#include "platform/widgets/Color.h"

struct mainDBTypes {
    enum class Currency : int32_t { Gold = 0, Coin = 1 };

    enum class CaseType : int32_t { Case = 0, Box = 1, StickerPack = 2, CharmPack = 3 };

    // The kind of an inventory entry.
    enum class ItemType : int32_t { None = 0, Knife = 1, Case = 2, Sticker = 3, Charm = 4, Weapon = 5 };

    enum class RarityGradation : int32_t {
        Common = 0,
        Uncommon = 1,
        Rare = 2,
        Epic = 3,
        Legendary = 4,
        Arcane = 5,
        Gold = 6,
        Silver = 7
    };

    // Value k is the index of the collection's entry in mainDB_.
    enum class Collection_ : int32_t {
        Fable = 0,
        Scorpion = 1,
        Empire = 2,
        Sharp = 3,
        Rainbow = 4,
        Furious = 5,
        Rival = 6,
        Origin = 7,
        Competitive = 8,
        Halloween2019 = 9,
        NewYear2021 = 10,
        CursedSouls = 11,
        TravellersBag = 12,
        Revival = 13,
        Halloween2020 = 14,
        Nameless = 15,
        ProjectZ9 = 16,
        DragonRise = 17,
        HotWinterParty2023 = 18,
        ProjectPandora = 19,
        _2Years = 20,
        Legends = 21,
        WinterFun2022 = 22,
        Revenge = 23,
        Fireborn = 24,
        SpaceVision = 25,
        NewYear2020 = 26,
        Assistance = 27,
        _5Years = 28,
        _4Years = 29,
        Sunstrike = 30,
        SubjectX = 31,
        FrostyChaos = 32,
        Shine = 33,
        Luxury = 34
    };

    enum class Type : int32_t {
        AKR = 0,
        AKR12 = 1,
        AWM = 2,
        Butterfly = 3,
        DaggerKnife = 4,
        Deagle = 5,
        Graffity = 6,
        FabM = 7,
        Famas = 8,
        FiveSeven = 9,
        FlipKnife = 10,
        FnFal = 11,
        G22 = 12,
        Gloves = 13,
        jKommando = 14,
        Karambit = 15,
        Kunai = 16,
        M4 = 17,
        M4A1 = 18,
        M9Bayonet = 19,
        M16 = 20,
        M40 = 21,
        M60 = 22,
        M110 = 23,
        MP5 = 24,
        MP7 = 25,
        P90 = 26,
        P350 = 27,
        Scorpion = 28,
        Sticker = 29,
        SM1014 = 30,
        Tanto = 31,
        Tec9 = 32,
        UMP45 = 33,
        USP = 34,
        Charm = 35,
        MAC10 = 36,
        SPAS = 37,
        Kukri = 38,
        Berettas = 39,
        Stiletto = 40,
        Fang = 41
    };

    static constexpr int CurrencyCount = 2;
    static constexpr int CaseTypeCount = 4;
    static constexpr int ItemTypeCount = 6;
    static constexpr int RarityCount = 8;
    static constexpr int CollectionCount = 35;
    static constexpr int TypeCount = 42;
    static constexpr int TitleCount = 50;
    static constexpr int ChanceCount = 6;       // Common to Arcane: the rarities a case can drop
    static constexpr int AvatarSlotCount = 12;  // slots of the account's avatar picker

    // Red, green, blue, alpha in 0..1.
    // The widgets' colour, so catalogue colours go straight onto images and labels.
    using Color = platform::Color;

    struct ObjectInfo {
        // One item. price.first is the base price in Gold; price.second is carried but unused.
        struct Collection {
            std::string name;
            Type type = Type::AKR;
            RarityGradation rarity = RarityGradation::Common;
            Collection_ collection = Collection_::Fable;
            platform::Sprite icon;
            platform::Sprite texture;
            platform::Sprite pattern;  // unset: the item has no pattern overlay
            std::pair<float, float> price{0.0f, 0.0f};
            bool newUV = false;
            platform::MeshRef mesh;  // charms only
        };

        std::string collectionName;
        platform::Sprite collectionBG;
        platform::Sprite collectionIcon;
        std::vector<Collection> collection;
        bool CantBeStattrack = false;
        bool DontPresentOnMarket = false;
    };

    struct CaseInfo {
        std::string name;
        platform::Sprite icon;
        Collection_ collection = Collection_::Fable;
        CaseType caseType = CaseType::Case;
        int32_t price = 0;
        bool useCustomChances = false;
        std::vector<float> customChances;  // one percentage per rarity from Common up, at most six
        std::vector<std::string> includes;
    };

    struct Titles {
        std::string name;
        int32_t poitnsToUp = 0;
    };

    using ChanceTable = std::array<float, ChanceCount>;

    // How the art generator draws one sprite or mesh. Only the name travels with the records; the
    // descriptor is looked up by that name when the picture is first needed.
    struct ArtDescriptor {
        std::string style;           // solid, camo, gradient, stripes, geometric, noise, marks, metallic, ...
        std::vector<Color> palette;  // main colour first
        uint32_t seed = 0;
        std::string subject;  // what is drawn: a Type name for weapon art, a glyph for badges
        std::string source;   // sprite this one is built from (an icon wears its skin)
        int32_t detail = 0;   // 0 plain .. 5 richest; rises with rarity
        std::string finish;   // matte, gloss, metallic, holo, foil
        bool operator==(const ArtDescriptor&) const = default;
    };

    // Knives, gloves and graffiti: they become Knife entries and never count as guns.
    static constexpr std::array<Type, 14> knifeTypes{
        Type::Butterfly, Type::DaggerKnife, Type::FlipKnife, Type::jKommando, Type::Karambit,
        Type::Kunai,     Type::M9Bayonet,   Type::Scorpion,  Type::Gloves,    Type::Graffity,
        Type::Tanto,     Type::Kukri,       Type::Stiletto,  Type::Fang};

    static constexpr std::array<Type, 16> nonGunTypes{
        Type::Butterfly, Type::DaggerKnife, Type::FlipKnife, Type::jKommando, Type::Karambit, Type::Kunai,
        Type::M9Bayonet, Type::Scorpion,    Type::Gloves,    Type::Graffity,  Type::Tanto,    Type::Kukri,
        Type::Stiletto,  Type::Fang,        Type::Sticker,   Type::Charm};

    static constexpr bool IsKnifeClass(Type type) {
        for (Type knife : knifeTypes) {
            if (knife == type) return true;
        }
        return false;
    }

    static constexpr bool IsGun(Type type) {
        for (Type other : nonGunTypes) {
            if (other == type) return false;
        }
        return true;
    }

    // The inventory kind a new entry of this type gets.
    static constexpr ItemType InventoryKindOf(Type type) {
        if (type == Type::Sticker) return ItemType::Sticker;
        if (type == Type::Charm) return ItemType::Charm;
        return IsKnifeClass(type) ? ItemType::Knife : ItemType::Weapon;
    }

    // The currency a case of this type is paid in: boxes cost Coin, everything else Gold.
    static constexpr Currency PayingCurrency(CaseType caseType) {
        return caseType == CaseType::Box ? Currency::Coin : Currency::Gold;
    }
};

// The text of each enumerator as the player sees it ("_2Years", "HotWinterParty2023"); an
// out-of-range value (from saved or outside data) gives an empty text.
std::string_view EnumName(mainDBTypes::Currency value);
std::string_view EnumName(mainDBTypes::CaseType value);
std::string_view EnumName(mainDBTypes::ItemType value);
std::string_view EnumName(mainDBTypes::RarityGradation value);
std::string_view EnumName(mainDBTypes::Collection_ value);
std::string_view EnumName(mainDBTypes::Type value);

// Exact, case-sensitive parse of an enumerator's text; nullopt for any other text.
template <class E>
std::optional<E> ParseEnum(std::string_view text);

template <>
std::optional<mainDBTypes::Currency> ParseEnum(std::string_view text);
template <>
std::optional<mainDBTypes::CaseType> ParseEnum(std::string_view text);
template <>
std::optional<mainDBTypes::ItemType> ParseEnum(std::string_view text);
template <>
std::optional<mainDBTypes::RarityGradation> ParseEnum(std::string_view text);
template <>
std::optional<mainDBTypes::Collection_> ParseEnum(std::string_view text);
template <>
std::optional<mainDBTypes::Type> ParseEnum(std::string_view text);
