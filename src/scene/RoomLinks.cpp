#include "scene/RoomLinks.h"

#include "cases/AudioManager.h"
#include "cases/CaseLogic.h"
#include "inventory/InventoryEngine.h"
#include "overview/ItemOverview.h"

namespace scene {

void LinkInventoryUpward(InventoryEngine& inventory) {
    inventory.openCaseScreen = [](platform::GameObject* cell) {
        if (CaseLogic::instance) CaseLogic::instance->OpenCasino(cell);
    };
    inventory.inspectItem = [](platform::GameObject* cell) {
        if (!ItemOverview::instance) return;
        ItemOverview::instance->fromInventrory = true;
        ItemOverview::instance->OpenOverview(cell, false, "", false);
    };
    inventory.playTapSound = [] {
        if (AudioManager::instance) AudioManager::instance->PlayAudio(AudioManager::Clip::click2);
    };
}

}  // namespace scene
