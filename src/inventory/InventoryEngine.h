#pragma once
// The player's inventory: saveData.itemData, where an entry's position is its inventory index.
// Repairs the saved entries on the first frame, creates entries for items and cases with rolled
// prices and patterns, removes them, finds the entry behind a cell, and keeps the inventory list
// view's count in step with the list. Its action panel offers what fits a tapped entry and counts
// its openings for the general interstitial; three actions enter a selection mode, in which a list
// of candidate weapons replaces the inventory: the weapon for a sticker or a charm, or craft inputs.
// The page shows the list through an InventoryView (sort, search) beside the list source.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "inventory/AdditionActions.h"
#include "inventory/InventoryWorth.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class GameObject;
class RecyclingListView;
class Text;
}  // namespace platform

class SwitchPages;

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
    platform::GameObject* additionPanel = nullptr;
    // The pointer decorations of a panel opening right and left of the finger.
    platform::GameObject* additionPointerRight = nullptr;
    platform::GameObject* additionPointerLeft = nullptr;
    // The controls by AdditionAction; an action without a control is not offered.
    std::array<platform::GameObject*, AdditionActionCount> additionPanelContent{};
    platform::Text* craftStatus = nullptr;  // "{0}/10"
    // The inventory index of the sticker or charm being fitted.
    int selectedFromInventory = -1;
    // At most one selection mode is active.
    bool isStickerSelected = false;
    bool isCharmSelected = false;
    bool isCraftActive = false;
    // Shown in the sticker and charm modes, and in the craft mode.
    platform::GameObject* stickerAdditionButton = nullptr;
    platform::GameObject* craftAdditionUI = nullptr;
    // The tabs: every page switch ends a selection mode.
    SwitchPages* pageSwitcher = nullptr;
    // What the panel asks of the screens built on the inventory: the case screen and the overview use
    // the inventory in turn, so the scene wires these (docs/ARCHITECTURE.md). Unwired, nothing opens.
    std::function<void(platform::GameObject* cell)> openCaseScreen;
    std::function<void(platform::GameObject* cell)> inspectItem;
    // The interface click for a tapped cell; the sounds belong to the case screen's audio manager.
    std::function<void()> playTapSound;
    // The overview showing the chosen weapon with the sticker or charm (reference) being fitted.
    std::function<void(const ItemData& weapon, bool stickerMode, const std::string& reference, bool charmMode)>
        fitOnWeapon;
    // Craft mode fills the craft system's selection: its inputs (inventory indices, at most
    // CraftInputCount) and the rarity they share. Each gives nullptr when there is no craft system;
    // unwired, craft mode does not start.
    static constexpr size_t CraftInputCount = 10;
    std::function<std::vector<int>*()> craftInputs;
    std::function<mainDBTypes::RarityGradation*()> craftTargetRarity;
    std::function<void()> craftSelectionChanged;

    // Creates an item entry and, unless fromSaves, appends it; returns a copy of the entry.
    ItemData CreateItem(const mainDBTypes::ObjectInfo::Collection& itemInfo, double price, const Strings& stickers,
                        bool fromSaves, const Strings& charm, int pattern, bool stattrack);
    void CreateCase(const std::string& caseInfo, bool fromSaves);
    void DestroyContent(int index);
    // The entry the cell shows (its object name is the index); targetNow when none is given.
    void DestroyContent(platform::GameObject* toDestroy = nullptr);
    // Removes several entries at once (any order; indices naming no entry are left out), keeping
    // selectedWeapon on its entry, with one update of the list view.
    void DestroyContents(std::vector<int> indices);
    // nullptr (and one log line) when the index or the cell's name denotes no entry.
    ItemData* GetItemData(int index);
    ItemData* GetItemData(const platform::GameObject* ref_);
    // The index of an entry of the list itself (not of a copy); nullopt for anything else.
    std::optional<int> IndexOfEntry(const ItemData& entry) const;

    // Opens the action panel next to the pointer for the entry the cell shows; false (nothing
    // changes) when the cell denotes no entry.
    bool OpenAddition(platform::GameObject* target);
    void CloseAddition();
    void OpenCase();
    void OverviewFromAdditionUI();
    // Locks or unlocks the panel's item: a locked one offers no sale, craft-up or fitting.
    void SetTargetLocked(bool locked);
    // Marks the panel's weapon as the one the shooting range uses.
    void SelectWeaponForGame();
    void SelectWeaponForSticker();
    void SelectWeaponForCharm();
    // Craft mode starts with the panel's weapon chosen (1/10).
    void StartSelectWeaponForCraft();
    // Builds the candidates of the mode just entered and shows them in place of the inventory.
    void HideGO();
    // Chooses or unchooses one craft candidate; an eleventh is refused.
    void SelectWeaponForCraft(int invSelectedIndex);
    // Ends any selection mode and shows the inventory again.
    void CloseSelect();
    bool IsSelecting() const { return isStickerSelected || isCharmSelected || isCraftActive; }
    // Counts one opening of the action panel toward the general interstitial; shortcuts that take
    // the panel's place count through it too.
    void CountAdditionOpening();

    static bool CheckGun(mainDBTypes::Type type);
    template <class Enum, class List>
    static bool CheckEnumCompare(Enum target, const List& enum_) {
        for (const Enum& value : enum_)
            if (value == target) return true;
        return false;
    }

    // The entries' total at their stored prices and their count; OnListChanged follows each change.
    const InventoryWorth& Worth() const { return worth; }
    platform::Event<> OnListChanged;

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void RepairSavedEntries();
    void ListChanged();
    // The number of entries the page shows (all of them without a view).
    int ShownCount() const;
    platform::RecyclingListView* ListView() const;
    std::optional<int> IndexOfCell(const platform::GameObject* cell) const;
    platform::Routine UpdateCanvas();
    void PlaceAdditionPanel();
    void ShowAdditionActions(const ItemData& entry);
    void EnterFittingMode(bool charm);
    void ShowCraftStatus();
    std::vector<int>* CraftInputs() const;
    void SelectionListChanged();

    int countclick = 0;
    InventoryWorth worth;
    platform::Subscription pageSwitchSubscription;
};
