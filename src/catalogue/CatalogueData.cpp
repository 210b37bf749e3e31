#include "catalogue/CatalogueData.h"

#include <algorithm>

#include "catalogue/ItemReference.h"

// These are static so that a look-up returning a reference can answer a miss with an object that
// outlives the call.
const CatalogueData::ObjectInfo CatalogueData::emptyCollection{};
const CatalogueData::ObjectInfo::Collection CatalogueData::emptyItem{};
const CatalogueData::CaseInfo CatalogueData::emptyCase{};
const CatalogueData::Titles CatalogueData::emptyTitle{};
const platform::Sprite CatalogueData::noSprite{};

namespace {

// Indexing helper for every table read with an index that may come from saved data.
template <class Vector>
const typename Vector::value_type* SafeAt(const Vector& values, int64_t index) {
    // The index is signed and tested before the cast, because a negative value would turn into a
    // huge size_t. With four values, index 3 gives the last one, while 4 and -1 give nullptr.
    if (index < 0 || index >= static_cast<int64_t>(values.size())) return nullptr;
    return &values[static_cast<size_t>(index)];
}

}  // namespace

// The chances are filled here and not by the loader, so a freshly loaded catalogue gets them from
// this constructor. The blank titles make every level index below TitleCount readable before a
// load.
CatalogueData::CatalogueData() : titles(TitleCount), chances(StandardChances()) {}

std::array<CatalogueData::ChanceTable, CatalogueData::CaseTypeCount> CatalogueData::StandardChances() {
    // A row is picked by the numeric value of the case type and a column by the rarity, so the
    // order of both matters. Each row adds up to 100, for example 53 + 30 + 15 + 2 in the first.
    return {{
        {0.0f, 0.0f, 53.0f, 30.0f, 15.0f, 2.0f},
        {56.78f, 37.85f, 3.79f, 1.42f, 0.14f, 0.02f},
        {0.0f, 0.0f, 82.3f, 15.4f, 2.1f, 0.2f},
        {0.0f, 0.0f, 72.1f, 24.1f, 3.6f, 0.2f},
    }};
}

void CatalogueData::FillN() {
    // Clearing comes before the range check, so an nn outside mainDB_ leaves an empty list rather
    // than the names of an earlier call.
    n.clear();
    const ObjectInfo* listed = CollectionAt(nn);
    if (listed == nullptr) return;
    for (const auto& item : listed->collection) n.push_back(item.name);
}

const CatalogueData::ObjectInfo* CatalogueData::CollectionAt(int index) const { return SafeAt(mainDB_, index); }

const CatalogueData::ObjectInfo* CatalogueData::CollectionAt(Collection_ collection) const {
    return SafeAt(mainDB_, static_cast<int64_t>(collection));
}

const CatalogueData::ObjectInfo& CatalogueData::FindCollection(std::string_view collectionName) const {
    for (const auto& info : mainDB_) {
        if (info.collectionName == collectionName) return info;
    }
    return emptyCollection;
}

const CatalogueData::ObjectInfo::Collection& CatalogueData::FindItem(int collection, std::string_view name) const {
    const ObjectInfo* info = CollectionAt(collection);
    if (info == nullptr) return emptyItem;
    for (const auto& item : info->collection) {
        if (item.name == name) return item;
    }
    return emptyItem;
}

const CatalogueData::ObjectInfo::Collection& CatalogueData::FindItem(Collection_ collection,
                                                                     std::string_view name) const {
    return FindItem(static_cast<int>(collection), name);
}

const CatalogueData::ObjectInfo::Collection* CatalogueData::ItemAtReference(std::string_view reference) const {
    // An empty reference skips the parser. One that parses is still only a pair of numbers, so
    // ItemAt checks both against the current catalogue.
    const std::optional<ItemReference> parsed = reference.empty() ? std::nullopt : ParseItemReference(reference);
    return parsed ? ItemAt(parsed->collection, parsed->position) : nullptr;
}

const CatalogueData::ObjectInfo::Collection* CatalogueData::ItemAt(int collection, int position) const {
    const ObjectInfo* info = CollectionAt(collection);
    return info == nullptr ? nullptr : SafeAt(info->collection, position);
}

const CatalogueData::CaseInfo& CatalogueData::FindCase(std::string_view name) const {
    for (const auto& caseInfo : caseDB_) {
        if (caseInfo.name == name) return caseInfo;
    }
    return emptyCase;
}

bool CatalogueData::IsCaseName(std::string_view name) const {
    return std::any_of(caseDB_.begin(), caseDB_.end(),
                       [name](const CaseInfo& caseInfo) { return caseInfo.name == name; });
}

std::vector<float> CatalogueData::ChancesFor(const CaseInfo& caseInfo) const {
    if (caseInfo.useCustomChances) {
        // A longer custom table is cut to ChanceCount entries, but a shorter one is not padded:
        // eight entries give six, four give four. Callers must go by the size of the result, which
        // may be zero.
        const size_t count = std::min<size_t>(caseInfo.customChances.size(), ChanceCount);
        return {caseInfo.customChances.begin(), caseInfo.customChances.begin() + static_cast<long>(count)};
    }
    const ChanceTable* table = SafeAt(chances, static_cast<int64_t>(caseInfo.caseType));
    if (table == nullptr) return {};
    return {table->begin(), table->end()};
}

std::array<std::vector<CatalogueData::ObjectInfo::Collection>, CatalogueData::ChanceCount>
CatalogueData::DroppableItems(const CaseInfo& caseInfo) const {
    std::array<std::vector<ObjectInfo::Collection>, ChanceCount> byRarity;
    // The source is found by the text of the enum value, not by its index. A collection whose
    // collectionName differs from that text is not found, and the case then drops nothing.
    const ObjectInfo& source = FindCollection(EnumName(caseInfo.collection));
    for (int rarity = 0; rarity < ChanceCount; ++rarity) {
        // Each pass keeps the order of includes. A name listed twice is added twice, and a name
        // shared by items of two rarities lands in both lists. Among items with the same name and
        // rarity only the first counts.
        for (const auto& name : caseInfo.includes) {
            auto match = std::find_if(source.collection.begin(), source.collection.end(),
                                      [&](const ObjectInfo::Collection& item) {
                                          return item.name == name && static_cast<int>(item.rarity) == rarity;
                                      });
            if (match != source.collection.end()) byRarity[static_cast<size_t>(rarity)].push_back(*match);
        }
    }
    return byRarity;
}

size_t CatalogueData::MostDroppableItems() const {
    // This builds and copies the full drop lists of every case just to count them, so the result
    // is worth keeping rather than asking for repeatedly. It is 0 without cases.
    size_t most = 0;
    for (const CaseInfo& caseInfo : caseDB_) {
        size_t count = 0;
        for (const auto& rarity : DroppableItems(caseInfo)) count += rarity.size();
        most = std::max(most, count);
    }
    return most;
}

const std::string& CatalogueData::DisplayName(Type type) const {
    // The function returns a reference, so the empty answer has to be a static string; a local one
    // would be gone on return.
    static const std::string none;
    const std::string* name = SafeAt(typeDisplayNames, static_cast<int64_t>(type));
    return name == nullptr ? none : *name;
}

CatalogueData::Color CatalogueData::RarityColorOf(RarityGradation rarity) const {
    const Color* color = SafeAt(rarityColor, static_cast<int64_t>(rarity));
    // An unknown rarity reads as opaque white.
    return color == nullptr ? Color{1.0f, 1.0f, 1.0f, 1.0f} : *color;
}

const platform::Sprite& CatalogueData::CurrencyIcon(Currency value) const {
    const platform::Sprite* icon = SafeAt(currency, static_cast<int64_t>(value));
    return icon == nullptr ? noSprite : *icon;
}

const platform::Sprite& CatalogueData::AvatarAt(int index) const {
    const platform::Sprite* avatar = SafeAt(avatars, index);
    return avatar == nullptr ? noSprite : *avatar;
}

const platform::Sprite& CatalogueData::UserTitleAt(int levelIndex) const {
    const platform::Sprite* badge = SafeAt(userTitles, levelIndex);
    return badge == nullptr ? noSprite : *badge;
}

const CatalogueData::Titles& CatalogueData::TitleAt(int levelIndex) const {
    const Titles* title = SafeAt(titles, levelIndex);
    return title == nullptr ? emptyTitle : *title;
}

const platform::Sprite& CatalogueData::PatternMask(Type type) const {
    const platform::Sprite* mask = SafeAt(patternMasks, static_cast<int64_t>(type));
    return mask == nullptr ? noSprite : *mask;
}

const CatalogueData::ArtDescriptor* CatalogueData::FindArt(std::string_view spriteName) const {
    // The map is keyed by std::string, so the view is copied into one for the search.
    auto found = art.find(std::string(spriteName));
    return found == art.end() ? nullptr : &found->second;
}
