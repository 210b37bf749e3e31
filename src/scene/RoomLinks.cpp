#include "scene/RoomLinks.h"

#include "cases/AudioManager.h"
#include "cases/CaseLogic.h"
#include "craft/CraftSystem.h"
#include "inventory/InventoryEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "ui/ButtonFeedback.h"

namespace scene {

// The two libraries each state the number of craft inputs; changing one alone stops the build
// here.
static_assert(CraftSystem::InputCount == InventoryEngine::CraftInputCount);

void LinkInventoryUpward(InventoryEngine& inventory) {
    inventory.openCaseScreen = [](platform::GameObject* cell) {
        if (CaseLogic::instance) CaseLogic::instance->OpenCasino(cell);
    };
    inventory.fitOnWeapon = [](const ItemData& weapon, bool stickerMode, const std::string& reference, bool charmMode) {
        if (!ItemOverview::instance) return;
        // Set ahead of OpenOverview, so the flag already holds while the overview opens.
        ItemOverview::instance->fromInventrory = true;
        ItemOverview::instance->OpenOverview(weapon, stickerMode, reference, charmMode);
    };
    inventory.inspectItem = [](platform::GameObject* cell) {
        if (!ItemOverview::instance) return;
        ItemOverview::instance->fromInventrory = true;
        ItemOverview::instance->OpenOverview(cell, false, "", false);
    };
    inventory.playTapSound = [] {
        if (AudioManager::instance) AudioManager::instance->PlayAudio(AudioManager::Clip::click2);
    };
    // Hands out the address of the craft system's own list, not a copy: what is written through it
    // changes the selection itself. Callers must expect null.
    inventory.craftInputs = []() -> std::vector<int>* {
        return CraftSystem::instance ? &CraftSystem::instance->toCraft : nullptr;
    };
    inventory.craftTargetRarity = []() -> mainDBTypes::RarityGradation* {
        return CraftSystem::instance ? &CraftSystem::instance->targetRarity : nullptr;
    };
    inventory.craftSelectionChanged = [] {
        if (CraftSystem::instance) CraftSystem::instance->SelectionChanged();
    };
}

void LinkControlSounds(platform::GameObject& root) {
    if (auto* feedback = root.GetComponent<ButtonFeedback>())
        feedback->clickSound = [] {
            if (AudioManager::instance) AudioManager::instance->PlayAudio(AudioManager::Clip::click);
        };
    for (size_t i = 0; i < root.ChildCount(); ++i)
        if (platform::GameObject* child = root.Child(i)) LinkControlSounds(*child);
}

}  // namespace scene
