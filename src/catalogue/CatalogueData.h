#pragma once
// The catalogue's content and its bounds-checked look-ups, without the scene component around it:
// the collections, cases, colours, pictures, titles, the code-built chance tables and the art
// descriptors. mainDB is this plus the component; the loader and the validator work on this alone.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/CatalogueTypes.h"

struct CatalogueData : mainDBTypes {
    CatalogueData();

    std::vector<ObjectInfo> mainDB_;
    std::vector<CaseInfo> caseDB_;
    std::vector<Color> rarityColor;
    std::vector<platform::Sprite> currency;
    std::vector<platform::Sprite> avatars;
    std::vector<platform::Sprite> userTitles;
    std::vector<Titles> titles;
    std::vector<platform::Sprite> patternMasks;
    Collection_ nn = Collection_::Fable;
    std::vector<std::string> n;
    std::array<ChanceTable, CaseTypeCount> chances;

    // The name shown for each type in item names ("Desert Eagle" for Deagle), indexed by Type.
    std::vector<std::string> typeDisplayNames;
    std::unordered_map<std::string, ArtDescriptor> art;

    // Lists the names of the items of mainDB_[nn] into n (an authoring aid; the game never calls it).
    void FillN();

    // The four standard tables, the same for every catalogue.
    static std::array<ChanceTable, CaseTypeCount> StandardChances();

    // nullptr when the index is outside mainDB_.
    const ObjectInfo* CollectionAt(int index) const;
    const ObjectInfo* CollectionAt(Collection_ collection) const;
    // First collection whose collectionName equals the text; the empty collection when none does.
    const ObjectInfo& FindCollection(std::string_view collectionName) const;
    // First item of that name in the collection; the empty record when there is none.
    const ObjectInfo::Collection& FindItem(int collection, std::string_view name) const;
    const ObjectInfo::Collection& FindItem(Collection_ collection, std::string_view name) const;
    // nullptr when either index is out of range.
    const ObjectInfo::Collection* ItemAt(int collection, int position) const;
    // The item a sticker or charm slot's reference ("6/3") names; nullptr for an empty or malformed
    // reference or one outside the catalogue.
    const ObjectInfo::Collection* ItemAtReference(std::string_view reference) const;
    // First case of that name; the empty case when there is none.
    const CaseInfo& FindCase(std::string_view name) const;
    bool IsCaseName(std::string_view name) const;

    // The case's own table when it uses one, else the standard table of its type; at most six
    // entries, so a table can never point past Arcane.
    std::vector<float> ChancesFor(const CaseInfo& caseInfo) const;
    // What the case can drop, one list per rarity Common..Arcane: for every name of includes, in
    // order, the item of the case's collection with that name and rarity. Unknown names and Gold
    // or Silver items fall out.
    std::array<std::vector<ObjectInfo::Collection>, ChanceCount> DroppableItems(const CaseInfo& caseInfo) const;
    // The most items any one case can drop: the case screen lists that many at most.
    size_t MostDroppableItems() const;

    // Bounds-checked reads of the indexed tables, for indices that come from saved data.
    const std::string& DisplayName(Type type) const;
    Color RarityColorOf(RarityGradation rarity) const;
    const platform::Sprite& CurrencyIcon(Currency value) const;
    const platform::Sprite& AvatarAt(int index) const;
    const platform::Sprite& UserTitleAt(int levelIndex) const;
    const Titles& TitleAt(int levelIndex) const;
    const platform::Sprite& PatternMask(Type type) const;
    // nullptr when no descriptor has that name.
    const ArtDescriptor* FindArt(std::string_view spriteName) const;

    static const ObjectInfo emptyCollection;
    static const ObjectInfo::Collection emptyItem;
    static const CaseInfo emptyCase;
    static const Titles emptyTitle;
    static const platform::Sprite noSprite;
};
