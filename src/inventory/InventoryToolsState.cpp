#include "inventory/InventoryToolsState.h"

#include "catalogue/PlayerData.h"
#include "inventory/InventoryView.h"
#include "platform/core/GameObject.h"

namespace {

void Show(platform::GameObject* object, bool shown) {
    if (object && object->IsActiveSelf() != shown) object->SetActive(shown);
}

}  // namespace

void InventoryToolsState::OnFrame() {
    if (!view || !PlayerData::instance) return;
    const bool selecting = selectionList && selectionList->IsActiveSelf();
    const bool any = !PlayerData::instance->saveData.itemData.empty();
    Show(toolbar, any && !selecting);
    Show(noMatchLine, any && !selecting && view->Count() == 0);
}
