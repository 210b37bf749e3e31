#include "inventory/InventoryCallback.h"

#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "inventory/InventoryView.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

void InventoryCallback::OnMessage(std::string_view name, int argument) {
    if (name == "ScrollCellIndex") ScrollCellIndex(argument);
}

void InventoryCallback::OnPointerClick(const platform::PointerEventData&) {
    // The sound follows only a panel that opened; a cell that denotes no entry stays silent.
    if (!InventoryEngine::instance || !InventoryEngine::instance->OpenAddition(&Object())) return;
    if (InventoryEngine::instance->playTapSound) InventoryEngine::instance->playTapSound();
}

void InventoryCallback::CreateCase(const mainDBTypes::CaseInfo& caseInfo) {
    const mainDB& catalogue = *mainDB::instance;
    if (item) item->sprite = caseInfo.icon;
    // Only a Box is Silver; every other case type falls through to Gold.
    if (rarity)
        rarity->color = catalogue.RarityColorOf(caseInfo.caseType == mainDBTypes::CaseType::Box
                                                    ? mainDBTypes::RarityGradation::Silver
                                                    : mainDBTypes::RarityGradation::Gold);
    if (_name) _name->text = caseInfo.name;
}

void InventoryCallback::ScrollCellIndex(int index) {
    Object().SetName(std::to_string(index));
    auto& save = PlayerData::instance->saveData;
    if (index < 0 || static_cast<size_t>(index) >= save.itemData.size()) return;
    ItemData& entry = save.itemData[static_cast<size_t>(index)];
    const mainDB& catalogue = *mainDB::instance;
    HideBadges();
    ShowMarks(entry.marks);
    if (catalogue.IsCaseName(entry.info.name)) {
        CreateCase(catalogue.FindCase(entry.info.name));
        const InventoryEngine* inventory = InventoryEngine::instance;
        auto* view = inventory && inventory->scroll ? inventory->scroll->GetComponent<InventoryView>() : nullptr;
        ShowStack(view ? view->StackSizeOf(index) : 1);
        return;
    }
    if (entry.info.stickers.empty()) entry.info.stickers.assign(4, "");
    if (entry.info.charm.empty()) entry.info.charm.assign(1, "");
    CreateItem(catalogue.FindItem(entry.info.collection, entry.info.name), entry.info.stickers, entry.info.charm,
               entry.info.stattrack);
    if (use) use->SetActive(index == save.selectedWeapon);
}
