#include "catalogue/SavedEntryRepair.h"

#include <string_view>

#include "catalogue/PriceRoll.h"
#include "catalogue/SaveLimits.h"
#include "platform/services/Random.h"

namespace {

using ItemType = mainDBTypes::ItemType;
using Type = mainDBTypes::Type;

class Repairs {
public:
    void Note(size_t entry, std::string_view what) {
        Note("entry " + std::to_string(entry) + ": " + std::string(what));
    }
    void Note(std::string text) {
        ++count;
        if (notes.size() < SaveLimits::MaxListedProblems) notes.push_back(std::move(text));
    }
    std::vector<std::string> Take() {
        if (count > notes.size()) notes.push_back("and " + std::to_string(count - notes.size()) + " more repairs");
        return std::move(notes);
    }

private:
    size_t count = 0;
    std::vector<std::string> notes;
};

std::string_view KindName(ItemType kind) {
    switch (kind) {
        case ItemType::None: return "unclassified";
        case ItemType::Weapon: return "a weapon";
        case ItemType::Knife: return "a knife";
        case ItemType::Sticker: return "a sticker";
        case ItemType::Charm: return "a charm";
        case ItemType::Case: return "a case";
    }
    return "unknown";
}

// A slot that names nothing of the wanted type could never be drawn or taken off: it is emptied.
void EmptyForeignSlots(const CatalogueData& catalogue, std::vector<std::string>& slots, Type wanted, size_t index,
                       std::string_view what, Repairs& repairs) {
    for (std::string& slot : slots) {
        if (slot.empty()) continue;
        const auto* item = catalogue.ItemAtReference(slot);
        if (item && item->type == wanted) continue;
        repairs.Note(index, std::string(what) + " \"" + slot + "\" names no " + std::string(what) + "; emptied");
        slot.clear();
    }
}

void RepairItem(const CatalogueData& catalogue, platform::Random& random, size_t index, ItemData& entry,
                Repairs& repairs) {
    ItemInfo::Info& info = entry.info;
    if (info.stickers.empty()) {
        info.stickers.assign(SaveLimits::StickerSlots, "");
        repairs.Note(index, "no sticker slots; given empty ones");
    }
    if (info.charm.empty()) {
        info.charm.assign(SaveLimits::CharmSlots, "");
        repairs.Note(index, "no charm slot; given an empty one");
    }
    EmptyForeignSlots(catalogue, info.stickers, Type::Sticker, index, "sticker", repairs);
    EmptyForeignSlots(catalogue, info.charm, Type::Charm, index, "charm", repairs);
    const auto& record = catalogue.FindItem(info.collection, info.name);
    const ItemType kind = mainDBTypes::InventoryKindOf(record.type);
    if (entry.type != kind) {
        repairs.Note(index, "\"" + info.name + "\" was " + std::string(KindName(entry.type)) + "; now " +
                                std::string(KindName(kind)));
        entry.type = kind;
    }
    if (IsPriceUnset(entry.price)) {
        const double price = RollPrice(record.price.first, info.stattrack, random);
        if (price != entry.price) repairs.Note(index, "no price; given one");
        entry.price = price;
    }
    if (info.pattern == 0 && record.pattern.IsSet()) {
        info.pattern = random.Range(1, 1000);
        repairs.Note(index, "no pattern; given one");
    }
}

}  // namespace

std::vector<std::string> RepairAgainstCatalogue(SaveData& save, const CatalogueData& catalogue,
                                                platform::Random& random) {
    Repairs repairs;
    if (!catalogue.avatars.empty() && (save.avatarID < 0 || size_t(save.avatarID) >= catalogue.avatars.size())) {
        repairs.Note("avatar " + std::to_string(save.avatarID) + " does not exist; the first one instead");
        save.avatarID = 0;
    }
    for (size_t i = 0; i < save.itemData.size(); ++i) {
        ItemData& entry = save.itemData[i];
        if (catalogue.IsCaseName(entry.info.name)) {
            if (entry.type != ItemType::Case) repairs.Note(i, "\"" + entry.info.name + "\" is a case");
            entry.type = ItemType::Case;
            continue;
        }
        RepairItem(catalogue, random, i, entry, repairs);
    }
    // After the kinds are right: a knife saved as a weapon may have been the one in hand.
    const int32_t selected = save.selectedWeapon;
    if (selected != -1 && (selected < 0 || size_t(selected) >= save.itemData.size() ||
                           save.itemData[size_t(selected)].type != ItemType::Weapon)) {
        repairs.Note("the weapon chosen for the shooting range is not a weapon entry; none chosen");
        save.selectedWeapon = -1;
    }
    return repairs.Take();
}
