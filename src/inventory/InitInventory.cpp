#include "inventory/InitInventory.h"

#include "catalogue/PlayerData.h"
#include "inventory/InventoryView.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/widgets/RecyclingListView.h"

platform::GameObject* InitInventory::GetObject(int) {
    if (!pool.empty()) {
        platform::GameObject* cell = pool.back();
        pool.pop_back();
        cell->SetActive(true);
        return cell;
    }
    if (!item || !GetScene()) return nullptr;
    platform::GameObject& cell = GetScene()->Instantiate(*item, Object());
    cell.SetActive(true);
    return &cell;
}

// The cell gets its message while still active, and only then is hidden and moved under this
// object. It keeps its old content until ProvideData binds it anew.
void InitInventory::ReturnObject(platform::GameObject& cell) {
    cell.SendMessage("ScrollCellReturn");
    cell.SetActive(false);
    cell.SetParent(Object());
    pool.push_back(&cell);
}

void InitInventory::ProvideData(platform::GameObject& cell, int idx) {
    // With a view the list's positions are the view's; the cell is told the saved index it shows.
    InventoryView* view = Object().GetComponent<InventoryView>();
    cell.SendMessage("ScrollCellIndex", view ? view->SavedIndexAt(idx) : idx);
}

void InitInventory::Init(int totalCount) {
    // Registration comes first because filling the list asks the sources for cells.
    Register();
    if (platform::RecyclingListView* list = List()) {
        list->SetTotalCount(totalCount);
        list->RefillCells();
    }
    initialized = true;
    platform::Log::Info("Initialized");
}

void InitInventory::OnEnable() {
    // Before Init the list has no sources from here, so an early enabling does nothing.
    if (!initialized) return;
    platform::RecyclingListView* list = List();
    if (!list) return;
    const int count = CurrentCount();
    list->SetTotalCount(count);
    list->RefreshCells();
    // An empty list has no cell 0 to scroll to.
    if (count > 0) list->ScrollToCell(0, 0);
}

void InitInventory::OnCloned(const platform::CloneMap& map) {
    item = map.Remap(item);
    // The pooled cells belong to the original; sharing them would let two lists hand out the same
    // cell.
    pool.clear();
}

platform::RecyclingListView* InitInventory::List() const {
    return Object().GetComponent<platform::RecyclingListView>();
}

void InitInventory::Register() {
    if (platform::RecyclingListView* list = List()) {
        list->cellSource = this;
        list->dataSource = this;
    }
}

int InitInventory::CurrentCount() const {
    if (InventoryView* view = Object().GetComponent<InventoryView>()) return view->Count();
    return PlayerData::instance ? static_cast<int>(PlayerData::instance->saveData.itemData.size()) : 0;
}
