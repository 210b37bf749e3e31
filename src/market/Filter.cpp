#include "market/Filter.h"

#include <functional>
#include <string>

#include "ads/yads_inter.h"
#include "market/PrefCounter.h"
#include "market/StoreEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RecyclingListView.h"

namespace {

constexpr const char* FilteringsKey = "outfilter";
constexpr int InterstitialEveryFiltering = 5;

// The click sound comes with the chip's button, as every control's does.
void OnTap(platform::GameObject& object, std::function<void()> handler) {
    if (auto* button = object.GetComponent<platform::Button>()) button->onClick.AddListener(std::move(handler));
}

// A copy of a chip at scale 1; copies carry none of the original's tap handlers.
platform::GameObject& CopyChip(const platform::GameObject& chip, platform::GameObject& row) {
    platform::GameObject& copy = row.GetScene()->Instantiate(chip, row);
    copy.localScale = {1, 1, 1};
    return copy;
}

void DestroyChildrenBut(platform::GameObject* row, const platform::GameObject* kept) {
    if (!row || !row->GetScene()) return;
    for (size_t i = 0; i < row->ChildCount(); ++i)
        if (row->Child(i) != kept) row->GetScene()->Destroy(*row->Child(i));
}

}  // namespace

void Filter::OnCreate() {
    ClaimInstance();
    for (platform::GameObject* group : filtres) {
        if (!group) continue;
        for (size_t i = 0; i < group->ChildCount(); ++i) {
            platform::GameObject* chip = group->Child(i);
            OnTap(*chip, [this, chip] { AddCategory(chip); });
        }
    }
}

void Filter::AddCategory(platform::GameObject* inst) {
    if (!inst || !categories || !SelectChip(*this, inst->Name())) return;
    platform::GameObject* copy = &CopyChip(*inst, *categories);
    OnTap(*copy, [this, copy] { DeleteCategory(copy); });
}

void Filter::DeleteCategory(platform::GameObject* inst) {
    // A second tap on a copy awaiting destruction is ignored; it could otherwise deselect the same
    // chip picked again in the meantime.
    if (!inst || inst->IsPendingDestroy()) return;
    DeselectChip(*this, inst->Name());
    if (inst->GetScene()) inst->GetScene()->Destroy(*inst);
}

void Filter::DeleteAllFilt() {
    DestroyChildrenBut(categories, nullptr);
    item.clear();
    rarity.clear();
    collection.clear();
    category.clear();
}

// Each object flips its own flag, so the two alternate only if they start out opposite.
void Filter::OpenCloseFilter() {
    if (filterMain) filterMain->SetActive(!filterMain->IsActiveSelf());
    if (section) section->SetActive(!section->IsActiveSelf());
}

void Filter::RunFilter() {
    StoreEngine* store = StoreEngine::instance;
    if (!store) return;
    store->viewItems.clear();
    if (IsEmpty()) {
        store->viewItems = store->allItems;
        DestroyChildrenBut(marketCategories, filterButton);
        const int count = static_cast<int>(store->viewItems.size());
        if (platform::RecyclingListView* grid = Grid()) grid->SetTotalCount(count);
        if (count == 0) return;
        ShowMatches();
        OpenCloseFilter();
        return;
    }
    for (const StoreItem& entry : store->allItems)
        if (PassesFilter(*this, entry.itemInfo)) store->viewItems.push_back(entry);
    MirrorSelection();
    const int count = static_cast<int>(store->viewItems.size());
    platform::Log::Info(std::to_string(count));
    OpenCloseFilter();
    if (platform::RecyclingListView* grid = Grid()) grid->SetTotalCount(count);
    if (count == 0) return;
    ShowMatches();
    CountFiltering();
}

platform::RecyclingListView* Filter::Grid() const {
    const StoreEngine* store = StoreEngine::instance;
    return store && store->scroll ? store->scroll->GetComponent<platform::RecyclingListView>() : nullptr;
}

void Filter::ShowMatches() {
    if (platform::RecyclingListView* grid = Grid()) {
        grid->ScrollToCell(0, 0);
        grid->RefreshCells();
    }
}

void Filter::MirrorSelection() {
    DestroyChildrenBut(marketCategories, filterButton);
    if (!categories || !marketCategories) return;
    for (size_t i = 0; i < categories->ChildCount(); ++i) {
        const platform::GameObject* chip = categories->Child(i);
        if (!chip->IsPendingDestroy()) CopyChip(*chip, *marketCategories);
    }
}

void Filter::CountFiltering() {
    // The count is kept in the preferences and so carries on between runs; filterings 5, 10, 15
    // and so on are due.
    const int count = CountUp(platform::Services::Current().prefs, FilteringsKey, outfilter);
    if (IsInterstitialDue(count, InterstitialEveryFiltering) && yads_inter::instance)
        yads_inter::instance->ShowInterstitial();
}
