#include "market/StoreCallback.h"

#include <string>

#include "catalogue/mainDB.h"
#include "market/MarketPrice.h"
#include "market/StoreEngine.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

void StoreCallback::OnCreate() { button = Object().GetComponent<platform::Button>(); }

void StoreCallback::OnMessage(std::string_view name, int argument) {
    if (name == "ScrollCellIndex") ScrollCellIndex(argument);
}

void StoreCallback::OnCloned(const platform::CloneMap& map) {
    item = map.Remap(item);
    rarity = map.Remap(rarity);
    _name = map.Remap(_name);
    pattern = map.Remap(pattern);
    stattrack = map.Remap(stattrack);
    price = map.Remap(price);
    button = nullptr;  // looked up on the copy when it is created
}

void StoreCallback::ScrollCellIndex(int index) {
    Object().SetName(std::to_string(index));
    const StoreEngine* store = StoreEngine::instance;
    if (!store || index < 0 || static_cast<size_t>(index) >= store->viewItems.size()) return;
    const StoreItem& entry = store->viewItems[static_cast<size_t>(index)];
    if (item) item->sprite = entry.info.icon;
    if (rarity && mainDB::instance) rarity->color = mainDB::instance->RarityColorOf(entry.info.rarity);
    if (_name) _name->text = entry.info.name;
    if (pattern) pattern->SetActive(entry.info.pattern.IsSet());
    if (stattrack) stattrack->SetActive(entry.itemInfo.info.stattrack);
    if (price) price->text = FormatMarketPrice(entry.itemInfo.additionalInfo.price);
    if (!button) button = Object().GetComponent<platform::Button>();
    if (!button) return;
    button->onClick.RemoveAllListeners();
    const ItemInfo offer = entry.itemInfo;
    button->onClick.AddListener([offer] {
        StoreEngine* engine = StoreEngine::instance;
        if (!engine) return;
        engine->OpenMarketFromTrading(offer);
    });
}
