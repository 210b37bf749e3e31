#pragma once
// The player's inventory: saveData.itemData, where an entry's position is its inventory index.
// Repairs the saved entries on the first frame, creates entries for items and cases with rolled
// prices and patterns, removes them, finds the entry behind a cell, and keeps the inventory list
// view's count in step with the list. Its action panel offers what fits a tapped entry (open a case,
// inspect an item) and counts its openings for the general interstitial.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "inventory/AdditionActions.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class GameObject;
class RecyclingListView;
}  // namespace platform

// One candidate of a selection mode (stickers, charms, crafting).
struct InventorySelected {
    ItemData itemData;
    bool selected = false;
    int originalIndex = 0;
};

class InventoryEngine : public platform::ComponentOf<InventoryEngine>,
                        public platform::SingleInstance<InventoryEngine> {
public:
    using Strings = std::optional<std::vector<std::string>>;

    platform::GameObject* inventory = nullptr;
    platform::GameObject* targetNow = nullptr;
    platform::GameObject* scroll = nullptr;
    platform::GameObject* selectScroll = nullptr;
    platform::GameObject* Canvas = nullptr;
    std::vector<InventorySelected> invSelected;
    // The full-screen layer of the action panel; a tap on it outside the panel closes it.
    platform::GameObject* additionParent = nullptr;
    // Child 0 and child 2: the pointer decorations of a panel opening right and left of the finger.
    platform::GameObject* additionPanel = nullptr;
    // The controls by AdditionAction; an action without a control is not offered.
    std::array<platform::GameObject*, AdditionActionCount> additionPanelContent{};
    // What the panel asks of the screens built on the inventory: the case screen and the overview use
    // the inventory in turn, so the scene wires these (docs/ARCHITECTURE.md). Unwired, nothing opens.
    std::function<void(platform::GameObject* cell)> openCaseScreen;
    std::function<void(platform::GameObject* cell)> inspectItem;
    // The interface click for a tapped cell; the sounds belong to the case screen's audio manager.
    std::function<void()> playTapSound;

    // Creates an item entry and, unless fromSaves, appends it; returns a copy of the entry.
    ItemData CreateItem(const mainDBTypes::ObjectInfo::Collection& itemInfo, double price, const Strings& stickers,
                        bool fromSaves, const Strings& charm, int pattern, bool stattrack);
    void CreateCase(const std::string& caseInfo, bool fromSaves);
    void DestroyContent(int index);
    // The entry the cell shows (its object name is the index); targetNow when none is given.
    void DestroyContent(platform::GameObject* toDestroy = nullptr);
    // nullptr (and one log line) when the index or the cell's name denotes no entry.
    ItemData* GetItemData(int index);
    ItemData* GetItemData(const platform::GameObject* ref_);

    // Opens the action panel next to the pointer for the entry the cell shows; false (nothing
    // changes) when the cell denotes no entry.
    bool OpenAddition(platform::GameObject* target);
    void CloseAddition();
    void OpenCase();
    void OverviewFromAdditionUI();

    static bool CheckGun(mainDBTypes::Type type);
    template <class Enum, class List>
    static bool CheckEnumCompare(Enum target, const List& enum_) {
        for (const Enum& value : enum_)
            if (value == target) return true;
        return false;
    }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void RepairSavedEntries();
    void ListChanged();
    platform::RecyclingListView* ListView() const;
    std::optional<int> IndexOfCell(const platform::GameObject* cell) const;
    platform::Routine UpdateCanvas();
    void PlaceAdditionPanel();
    void ShowAdditionActions(const ItemData& entry);
    void CountAdditionOpening();

    int countclick = 0;
};
