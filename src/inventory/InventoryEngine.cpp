#include "inventory/InventoryEngine.h"

#include <algorithm>
#include <charconv>

#include "catalogue/PlayerData.h"
#include "catalogue/PriceRoll.h"
#include "catalogue/SavedEntryRepair.h"
#include "catalogue/mainDB.h"
#include "inventory/InitInventory.h"
#include "inventory/InventoryView.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/CanvasScaler.h"
#include "platform/widgets/RecyclingListView.h"
#include "ui/SwitchPages.h"

using ItemType = mainDBTypes::ItemType;
using Type = mainDBTypes::Type;

namespace {

// Needs PlayerData::instance to exist; there is no null check here.
std::vector<ItemData>& Entries() { return PlayerData::instance->saveData.itemData; }

platform::Random& Draws() { return platform::Services::Current().random; }

}  // namespace

void InventoryEngine::OnCreate() { ClaimInstance(); }

// Works by exclusion: a type absent from nonGunTypes counts as a gun, including one newly added to
// the enum.
bool InventoryEngine::CheckGun(Type type) { return !CheckEnumCompare(type, mainDBTypes::nonGunTypes); }

ItemData InventoryEngine::CreateItem(const mainDBTypes::ObjectInfo::Collection& itemInfo, double price,
                                     const Strings& stickers, bool fromSaves, const Strings& charm, int pattern,
                                     bool stattrack) {
    std::vector<std::string> stickerSlots = stickers.value_or(std::vector<std::string>(4));
    std::vector<std::string> charmSlots = charm.value_or(std::vector<std::string>(1));
    if (IsPriceUnset(price)) price = RollPrice(itemInfo.price.first, stattrack, Draws());
    if (pattern == 0 && itemInfo.pattern.IsSet()) pattern = Draws().Range(1, 1000);
    ItemData entry(itemInfo.name, itemInfo.collection, price, std::move(stickerSlots), std::move(charmSlots), pattern,
                   stattrack);
    if (fromSaves) return entry;
    entry.type = mainDBTypes::InventoryKindOf(itemInfo.type);
    entry.marks.unseen = true;
    Entries().push_back(entry);
    worth.Add(entry);
    ListChanged();
    return entry;
}

void InventoryEngine::CreateCase(const std::string& caseInfo, bool fromSaves) {
    ItemData entry(caseInfo, mainDBTypes::Collection_::Fable, 0, {}, {}, 0, false);
    entry.type = ItemType::Case;
    if (fromSaves) return;
    entry.marks.unseen = true;
    worth.Add(entry);
    Entries().push_back(std::move(entry));
    ListChanged();
}

void InventoryEngine::DestroyContent(int index) {
    auto& entries = Entries();
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        platform::Log::Warning("No inventory entry " + std::to_string(index) + " to remove");
        return;
    }
    int& selected = PlayerData::instance->saveData.selectedWeapon;
    if (index == selected)
        selected = -1;
    else if (index < selected)
        --selected;
    worth.Remove(entries[static_cast<size_t>(index)]);
    entries.erase(entries.begin() + index);
    ListChanged();
}

void InventoryEngine::DestroyContents(std::vector<int> indices) {
    auto& entries = Entries();
    std::sort(indices.begin(), indices.end());
    indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
    std::erase_if(indices, [&entries](int index) { return index < 0 || static_cast<size_t>(index) >= entries.size(); });
    if (indices.empty()) return;
    int& selected = PlayerData::instance->saveData.selectedWeapon;
    if (std::binary_search(indices.begin(), indices.end(), selected)) {
        selected = -1;
    } else if (selected >= 0) {
        selected -= static_cast<int>(std::lower_bound(indices.begin(), indices.end(), selected) - indices.begin());
    }
    // One pass that closes the gaps, rather than one erase (and one shift of the rest) per entry.
    size_t kept = 0, next = 0;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (next < indices.size() && static_cast<size_t>(indices[next]) == i) {
            worth.Remove(entries[i]);
            ++next;
            continue;
        }
        if (kept != i) entries[kept] = std::move(entries[i]);
        ++kept;
    }
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(kept), entries.end());
    ListChanged();
}

void InventoryEngine::DestroyContent(platform::GameObject* toDestroy) {
    // Without an argument the cell of the last opened action panel is used.
    const platform::GameObject* cell = toDestroy ? toDestroy : targetNow;
    if (std::optional<int> index = IndexOfCell(cell)) DestroyContent(*index);
}

ItemData* InventoryEngine::GetItemData(int index) {
    auto& entries = Entries();
    if (index < 0 || static_cast<size_t>(index) >= entries.size()) {
        platform::Log::Warning("No inventory entry " + std::to_string(index));
        return nullptr;
    }
    // Points into the vector itself, so edits reach the save. Don't hold it across CreateItem,
    // CreateCase or DestroyContent, which can move the entries.
    return &entries[static_cast<size_t>(index)];
}

ItemData* InventoryEngine::GetItemData(const platform::GameObject* ref_) {
    std::optional<int> index = IndexOfCell(ref_);
    return index ? GetItemData(*index) : nullptr;
}

std::optional<int> InventoryEngine::IndexOfEntry(const ItemData& entry) const {
    const auto& entries = Entries();
    // Compared as addresses without ordering pointers into unrelated objects.
    for (size_t i = 0; i < entries.size(); ++i)
        if (&entries[i] == &entry) return static_cast<int>(i);
    return std::nullopt;
}

std::optional<int> InventoryEngine::IndexOfCell(const platform::GameObject* cell) const {
    if (!cell) {
        platform::Log::Warning("No inventory cell given");
        return std::nullopt;
    }
    const std::string& name = cell->Name();
    int index = 0;
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    // The whole name must be a number: "12" gives 12, while "12a" stops early and is refused. "-1"
    // does parse, so callers still need their own range check.
    if (error != std::errc() || end != name.data() + name.size() || name.empty()) {
        platform::Log::Warning("Inventory cell name '" + name + "' is not an index");
        return std::nullopt;
    }
    return index;
}

platform::RecyclingListView* InventoryEngine::ListView() const {
    return scroll ? scroll->GetComponent<platform::RecyclingListView>() : nullptr;
}

int InventoryEngine::ShownCount() const {
    InventoryView* view = scroll ? scroll->GetComponent<InventoryView>() : nullptr;
    return view ? view->Count() : static_cast<int>(Entries().size());
}

void InventoryEngine::ListChanged() {
    if (InventoryView* view = scroll ? scroll->GetComponent<InventoryView>() : nullptr) view->Rebuild();
    if (platform::RecyclingListView* list = ListView()) {
        list->SetTotalCount(ShownCount());
        list->RefreshCells();
    }
    OnListChanged.Raise();
}

void InventoryEngine::OnFirstFrame() {
    if (pageSwitcher) pageSwitchSubscription = pageSwitcher->OnPageSwitched.Subscribe([this] { CloseSelect(); });
    RepairSavedEntries();
    if (InitInventory* source = scroll ? scroll->GetComponent<InitInventory>() : nullptr) source->Init(ShownCount());
    StartRoutine(UpdateCanvas());
}

void InventoryEngine::RepairSavedEntries() {
    const std::vector<std::string> repairs =
        RepairAgainstCatalogue(PlayerData::instance->saveData, *mainDB::instance, Draws());
    if (!repairs.empty()) {
        platform::Log::Warning("Repaired the saved inventory against the catalogue:");
        for (const std::string& repair : repairs) platform::Log::Warning("  " + repair);
    }
    // After the repair, which rolls the prices a save left unset.
    worth.Recount(PlayerData::instance->saveData.itemData);
    OnListChanged.Raise();
}

platform::Routine InventoryEngine::UpdateCanvas() {
    auto* scaler = Canvas ? Canvas->GetComponent<platform::CanvasScaler>() : nullptr;
    // The scaler stays off across two frame waits and is then enabled again; without one, the
    // routine only waits.
    if (scaler) scaler->SetEnabled(false);
    co_await platform::NextFrame();
    co_await platform::NextFrame();
    if (scaler) scaler->SetEnabled(true);
}
