#include "inventory/ItemCellBinder.h"

#include <string>

#include "catalogue/mainDB.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace {

using platform::SetActiveIfPresent;

void SetActiveIfPresent(platform::Image* image, bool active) {
    if (image) image->Object().SetActive(active);
}

}  // namespace

void ItemCellBinder::HideBadges() {
    SetActiveIfPresent(pattern, false);
    SetActiveIfPresent(stattrack, false);
    for (platform::Image* sticker : stickers) SetActiveIfPresent(sticker, false);
    SetActiveIfPresent(charm, false);
    SetActiveIfPresent(use, false);
    SetActiveIfPresent(lockMark, false);
    SetActiveIfPresent(newMark, false);
    SetActiveIfPresent(stackMark, false);
}

void ItemCellBinder::ShowStack(int copies) {
    SetActiveIfPresent(stackMark, copies > 1);
    if (stackCount && copies > 1) stackCount->text = "×" + std::to_string(copies);
}

void ItemCellBinder::ShowMarks(const ItemMarks& marks) {
    SetActiveIfPresent(lockMark, marks.locked);
    SetActiveIfPresent(newMark, marks.unseen);
}

void ItemCellBinder::CreateItem(const mainDBTypes::ObjectInfo::Collection& itemInfo,
                                const std::vector<std::string>& stickerSlots,
                                const std::vector<std::string>& charmSlots, bool isStattrack) {
    if (item) item->sprite = itemInfo.icon;
    if (rarity) rarity->color = mainDB::instance->RarityColorOf(itemInfo.rarity);
    if (_name) _name->text = itemInfo.name;
    // The badge says the skin has pattern art, whatever the entry's own number.
    SetActiveIfPresent(pattern, itemInfo.pattern.IsSet());
    SetActiveIfPresent(stattrack, isStattrack);
    for (size_t i = 0; i < stickers.size() && i < stickerSlots.size(); ++i) {
        const auto* record = mainDB::instance->ItemAtReference(stickerSlots[i]);
        if (!record || !stickers[i]) continue;
        stickers[i]->sprite = record->texture;
        SetActiveIfPresent(stickers[i], true);
    }
    if (!charmSlots.empty() && charm)
        if (const auto* record = mainDB::instance->ItemAtReference(charmSlots[0])) {
            charm->sprite = record->icon;
            SetActiveIfPresent(charm, true);
        }
}

void ItemCellBinder::OnCloned(const platform::CloneMap& map) {
    item = map.Remap(item);
    rarity = map.Remap(rarity);
    _name = map.Remap(_name);
    for (platform::Image*& sticker : stickers) sticker = map.Remap(sticker);
    charm = map.Remap(charm);
    pattern = map.Remap(pattern);
    stattrack = map.Remap(stattrack);
    use = map.Remap(use);
    lockMark = map.Remap(lockMark);
    newMark = map.Remap(newMark);
    stackMark = map.Remap(stackMark);
    stackCount = map.Remap(stackCount);
}
