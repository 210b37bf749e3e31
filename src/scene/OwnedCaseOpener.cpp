#include "scene/OwnedCaseOpener.h"

#include <string>

#include "cases/CaseLogic.h"
#include "catalogue/PlayerData.h"
#include "inventory/InventoryEngine.h"
#include "inventory/OwnedCases.h"
#include "platform/core/GameObject.h"

namespace scene {

std::function<bool(const std::string&)> MakeOwnedCaseOpener(InventoryEngine& inventory, CaseLogic& cases,
                                                            platform::GameObject& cellParent) {
    platform::GameObject& cell = cellParent.AddChild("OwnedCaseCell");
    // It only carries a name; nothing draws, takes input or runs on it.
    cell.SetActive(false);
    InventoryEngine* engine = &inventory;
    CaseLogic* logic = &cases;
    platform::GameObject* handle = &cell;
    return [engine, logic, handle](const std::string& caseName) {
        // Renaming the cell under a running spin would move the grant to another entry.
        if (logic->IsSpinning() || !PlayerData::instance) return false;
        const std::optional<int> index = LastOwnedCase(PlayerData::instance->saveData.itemData, caseName);
        if (!index) return false;
        handle->SetName(std::to_string(*index));
        engine->CloseAddition();
        logic->OpenCasino(handle);
        return true;
    };
}

}  // namespace scene
