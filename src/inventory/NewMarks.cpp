#include "inventory/NewMarks.h"

#include <charconv>

#include "catalogue/PlayerData.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RecyclingListView.h"

namespace {

std::vector<ItemData>* LoadedEntries() {
    return PlayerData::instance ? &PlayerData::instance->saveData.itemData : nullptr;
}

}  // namespace

void NewMarks::OnFrame() {
    if (!list || !LoadedEntries()) return;
    if (PageShown())
        NoteCellsInView();
    else if (anySighted)
        ClearSighted();
}

bool NewMarks::PageShown() const {
    // Hidden tab pages stay active but transparent; the list itself is hidden in a selection mode.
    return platform::CanvasGroup::EffectiveAlpha(Object()) > 0 && list->Object().IsActiveInHierarchy();
}

void NewMarks::NoteCellsInView() {
    std::vector<ItemData>& entries = *LoadedEntries();
    for (int position : list->VisibleIndices()) {
        const platform::GameObject* cell = list->CellAt(position);
        if (!cell) continue;
        // The cell's name is the saved index it shows.
        const std::string& name = cell->Name();
        int index = -1;
        std::from_chars(name.data(), name.data() + name.size(), index);
        if (index < 0 || static_cast<size_t>(index) >= entries.size()) continue;
        ItemMarks& marks = entries[static_cast<size_t>(index)].marks;
        if (marks.unseen && !marks.sighted) {
            marks.sighted = true;
            anySighted = true;
        }
    }
}

void NewMarks::ClearSighted() {
    for (ItemData& entry : *LoadedEntries())
        if (entry.marks.sighted) entry.marks.unseen = entry.marks.sighted = false;
    anySighted = false;
    list->RefreshCells();
}
