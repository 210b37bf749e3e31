#include "inventory/InventoryView.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/CaseStacks.h"
#include "inventory/SearchFold.h"
#include "platform/core/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/RecyclingListView.h"

namespace {

const std::vector<ItemData>* Entries() {
    return PlayerData::instance ? &PlayerData::instance->saveData.itemData : nullptr;
}

}  // namespace

void InventoryView::RestoreSort() {
    if (!platform::Services::IsInstalled()) return;
    const InventorySort saved = InventorySortNamed(platform::Services::Current().prefs.GetString(SortPreference));
    if (saved == sort) return;
    sort = saved;
    built = false;
}

void InventoryView::RestoreStacked() {
    if (!platform::Services::IsInstalled()) return;
    const bool saved = platform::Services::Current().prefs.GetInt(StackPreference, 0) != 0;
    if (saved == stacked) return;
    stacked = saved;
    built = false;
}

void InventoryView::SetStacked(bool value) {
    if (value == stacked) return;
    stacked = value;
    if (platform::Services::IsInstalled()) platform::Services::Current().prefs.SetInt(StackPreference, stacked ? 1 : 0);
    Rebuild();
    ShowFromTheStart();
}

int InventoryView::StackSizeOf(int savedIndex) {
    RebuildIfStale();
    if (!stacked) return 1;
    if (savedIndex < 0 || static_cast<size_t>(savedIndex) >= stackSizes.size()) return 0;
    return stackSizes[static_cast<size_t>(savedIndex)];
}

void InventoryView::SetSort(InventorySort value) {
    if (value == sort) return;
    sort = value;
    if (platform::Services::IsInstalled())
        platform::Services::Current().prefs.SetString(SortPreference, std::string(InventorySortName(sort)));
    if (KeysFresh()) {
        Narrow(Sorted());
    } else {
        Rebuild();
    }
    ShowFromTheStart();
}

void InventoryView::SetSearch(std::string value) {
    if (value == search) return;
    search = std::move(value);
    std::string next = SearchTerm(search);
    const bool narrows = !term.empty() && next.find(term) != std::string::npos;
    term = std::move(next);
    if (!KeysFresh()) {
        Rebuild();
    } else if (narrows) {
        Narrow(order);
    } else {
        Narrow(Sorted());
    }
    ShowFromTheStart();
}

bool InventoryView::KeysFresh() const {
    const std::vector<ItemData>* entries = Entries();
    return built && keys && entries && mainDB::instance && entries->size() == builtFor;
}

const std::vector<int>& InventoryView::Sorted() { return keys->Sorted(sort, *Entries(), *mainDB::instance); }

void InventoryView::Rebuild() {
    const std::vector<ItemData>* entries = Entries();
    order.clear();
    stackedOrder.clear();
    stackSizes.clear();
    keys.reset();
    builtFor = entries ? entries->size() : 0;
    built = true;
    if (!entries || !mainDB::instance) return;
    keys.emplace(*entries);
    Narrow(Sorted());
}

void InventoryView::Narrow(const std::vector<int>& from) {
    keys->Matching(from, term, spare);
    order.swap(spare);
    Restack();
}

void InventoryView::Restack() {
    stackedOrder.clear();
    stackSizes.clear();
    const std::vector<ItemData>* entries = Entries();
    if (!stacked || !entries) return;
    CaseStacks stacks = StackCases(*entries, order);
    stackedOrder = std::move(stacks.order);
    stackSizes = std::move(stacks.sizes);
}

const std::vector<int>& InventoryView::Shown() const { return stacked ? stackedOrder : order; }

void InventoryView::RebuildIfStale() {
    const std::vector<ItemData>* entries = Entries();
    // Built for 12 entries and now holding 13, the list is ordered anew before it is read.
    if (!built || (entries ? entries->size() : 0) != builtFor) Rebuild();
}

int InventoryView::Count() {
    RebuildIfStale();
    return static_cast<int>(Shown().size());
}

int InventoryView::SavedIndexAt(int position) {
    RebuildIfStale();
    const std::vector<int>& shown = Shown();
    if (position < 0 || static_cast<size_t>(position) >= shown.size()) return -1;
    return shown[static_cast<size_t>(position)];
}

void InventoryView::ShowFromTheStart() {
    auto* list = Object().GetComponent<platform::RecyclingListView>();
    if (!list) return;
    list->SetTotalCount(static_cast<int>(Shown().size()));
    list->RefillCells();
}

void InventoryView::DescribeState(nlohmann::ordered_json& out) const {
    out["sort"] = std::string(InventorySortName(sort));
    out["search"] = search;
    out["stacked"] = stacked;
    const std::vector<int>& shown = Shown();
    out["shown"] = shown.size();
    // The head of the order only: a dump of a large inventory stays readable.
    constexpr size_t Listed = 20;
    out["first"] =
        std::vector<int>(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(std::min(shown.size(), Listed)));
}
