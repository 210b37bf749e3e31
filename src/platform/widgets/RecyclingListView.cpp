#include "platform/widgets/RecyclingListView.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLifecycle.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask.h"

namespace platform {

namespace {

// A copied list view points at the copy of its source when the source was copied with it.
template <class Interface>
Interface* RemapInterface(Interface* original, const CloneMap& map) {
    auto* component = dynamic_cast<Component*>(original);
    if (!component) return original;
    return dynamic_cast<Interface*>(map.Remap(component));
}

}  // namespace

void RecyclingListView::SetTotalCount(int count) {
    totalCount = std::max(0, count);
    // Cells follow on the refresh or refill that callers make next, or at the latest this frame;
    // a pass under way (a source changing the count while binding) runs again.
    if (syncing) resyncWanted = true;
    UpdateLimit();
    if (content) ApplyContentLayout();
}

void RecyclingListView::RefillCells(int startIndex) {
    EnsureViewport();
    ReturnAll();
    UpdateLimit();
    const int start = std::clamp(startIndex, 0, std::max(0, totalCount - 1));
    motion.SetPosition(Grid().RowTop(start / Grid().Columns()));
    Sync(Rebind::Yes);
}

void RecyclingListView::RefreshCells() { Sync(Rebind::Yes); }

void RecyclingListView::ScrollToCell(int index, float seconds) {
    EnsureViewport();
    UpdateLimit();
    const int target = std::clamp(index, 0, std::max(0, totalCount - 1));
    motion.AnimateTo(Grid().RowTop(target / Grid().Columns()), seconds);
    Sync(Rebind::No);
}

std::vector<int> RecyclingListView::VisibleIndices() const {
    std::vector<int> result;
    for (const Cell& cell : cells)
        if (cell.object) result.push_back(cell.index);
    return result;
}

GameObject* RecyclingListView::CellAt(int index) const {
    auto found = std::ranges::find(cells, index, &Cell::index);
    return found == cells.end() ? nullptr : found->object.Get();
}

void RecyclingListView::SetScrollPosition(double position) {
    EnsureViewport();
    UpdateLimit();
    motion.SetPosition(position);
    Sync(Rebind::No);
}

double RecyclingListView::ContentHeight() const { return Grid().ContentHeight(totalCount); }

void RecyclingListView::EnsureViewport() {
    if (!ObjectPtr()) return;
    if (!viewport && content) viewport = content->Parent();
    if (!viewport) {
        GameObject& made = Object().AddChild("Viewport");
        made.rect = RectLayout::Stretch();
        made.AddComponent<RectMask>();
        made.AddComponent<Image>().color = Color::Clear();
        viewport = &made;
    }
    if (!content) content = &viewport->AddChild("Content");
}

void RecyclingListView::OnCreate() {
    EnsureViewport();
    Sync(Rebind::No);
}

void RecyclingListView::OnFrame() {
    motion.decelerationRate = decelerationRate;
    const Scene* scene = GetScene();
    motion.Step(scene ? scene->DeltaTime() : 0);
    if (!content) return;
    UpdateLimit();
    ApplyContentLayout();
    // Per frame only the range in view is compared; cells change only when it, or the layout, did.
    if (WantedRange() != shownRange || Grid() != placedGrid) Sync(Rebind::No);
}

void RecyclingListView::OnDisable() { motion.Stop(); }

void RecyclingListView::OnInitializePotentialDrag(const PointerEventData&) { motion.Stop(); }

void RecyclingListView::OnBeginDrag(const PointerEventData& event) {
    // Content units per canvas unit, in case the list is shown scaled.
    const double world = viewport ? viewport->WorldRect().height : 0;
    dragScale = world > 0 ? ViewportHeight() / world : 1;
    // Follow from where the press began, so the drag threshold's distance is not lost.
    lastPointerY = event.canvasPressPosition.y;
    motion.BeginDrag();
}

void RecyclingListView::OnDrag(const PointerEventData& event) {
    if (!motion.IsDragging()) return;
    // Moving the pointer up lifts the content, bringing later entries into view.
    motion.DragTo(motion.Position() + (event.canvasPosition.y - lastPointerY) * dragScale);
    lastPointerY = event.canvasPosition.y;
    Sync(Rebind::No);
}

void RecyclingListView::OnEndDrag(const PointerEventData&) { motion.EndDrag(); }

void RecyclingListView::OnScroll(const PointerEventData& event) {
    UpdateLimit();
    motion.SetPosition(motion.Position() - event.scrollDelta.y * wheelStep);
    Sync(Rebind::No);
}

void RecyclingListView::OnCloned(const CloneMap& map) {
    cellSource = RemapInterface(cellSource, map);
    dataSource = RemapInterface(dataSource, map);
    viewport = map.Remap(viewport);
    content = map.Remap(content);
    for (Cell& cell : cells) cell.object = Ref<GameObject>(map.Remap(cell.object.Get()));
}

void RecyclingListView::DescribeState(nlohmann::ordered_json& out) const {
    out["totalCount"] = totalCount;
    out["scrollPosition"] = motion.Position();
    const std::vector<int> visible = VisibleIndices();
    out["visibleFirst"] = visible.empty() ? -1 : visible.front();
    out["visibleLast"] = visible.empty() ? -1 : visible.back();
}

ListGrid RecyclingListView::Grid() const {
    const ListGrid grid{columns, cellSize, spacing, padding};
    if (!centresColumns || !viewport) return grid;
    return grid.CentredIn(viewport->LocalRect().width);
}

double RecyclingListView::ViewportHeight() const { return viewport ? viewport->LocalRect().height : 0; }

IndexRange RecyclingListView::WantedRange() const {
    return Grid().VisibleRange(motion.Position(), ViewportHeight(), totalCount);
}

void RecyclingListView::UpdateLimit() { motion.SetLimit(ContentHeight() - ViewportHeight()); }

void RecyclingListView::ApplyContentLayout() {
    // Pinned to the viewport's top edge, full width; lifted by the scroll position.
    content->rect.anchorMin = {0, 1};
    content->rect.anchorMax = {1, 1};
    content->rect.pivot = {0.5f, 1};
    content->rect.sizeDelta = {0, static_cast<float>(ContentHeight())};
    content->rect.anchoredPosition = {0, static_cast<float>(motion.Position())};
}

void RecyclingListView::Sync(Rebind rebind) {
    // A source's callback may ask for another change; it is done after this pass, not inside it.
    if (syncing) {
        resyncWanted = true;
        rebindWanted = rebindWanted || rebind == Rebind::Yes;
        return;
    }
    syncing = true;
    constexpr int maxPasses = 4;
    for (int pass = 0; pass < maxPasses; ++pass) {
        resyncWanted = false;
        rebindWanted = false;
        SyncPass(rebind);
        if (!resyncWanted) break;
        rebind = rebindWanted ? Rebind::Yes : Rebind::No;
    }
    syncing = false;
}

void RecyclingListView::SyncPass(Rebind rebind) {
    EnsureViewport();
    if (!content) return;
    UpdateLimit();
    ApplyContentLayout();
    const IndexRange wanted = WantedRange();
    // Hand back first, so the source can reuse those cells for the ones coming in.
    std::vector<Cell> kept;
    for (Cell& cell : cells) {
        GameObject* object = cell.object.Get();
        if (object && wanted.Contains(cell.index))
            kept.push_back(cell);
        else if (object)
            ReturnCell(*object);
    }
    cells.clear();
    auto next = kept.begin();
    // The count is re-read each step: a callback may have shrunk the list meanwhile.
    for (int index = wanted.first; index <= wanted.last && index < totalCount; ++index) {
        while (next != kept.end() && next->index < index) ++next;
        const bool have = next != kept.end() && next->index == index;
        GameObject* object = have ? next->object.Get() : TakeCell(index);
        if (!object) continue;
        Place(*object, index);
        if (!have || rebind == Rebind::Yes) Bind(*object, index);
        cells.push_back({index, Ref<GameObject>(object)});
    }
    shownRange = wanted;
    placedGrid = Grid();
}

void RecyclingListView::ReturnAll() {
    std::vector<Cell> leaving = std::move(cells);
    cells.clear();
    shownRange = {};
    for (Cell& cell : leaving)
        if (GameObject* object = cell.object.Get()) ReturnCell(*object);
}

void RecyclingListView::ReturnCell(GameObject& cell) {
    if (cellSource) SceneLifecycle::Guarded(*this, "ReturnObject", [&] { cellSource->ReturnObject(cell); });
}

GameObject* RecyclingListView::TakeCell(int index) {
    if (!cellSource) return nullptr;
    GameObject* cell = nullptr;
    SceneLifecycle::Guarded(*this, "GetObject", [&] { cell = cellSource->GetObject(index); });
    if (!cell || !cell->Parent()) {
        Log::Warning("No cell for entry " + std::to_string(index) + " of " + Describe());
        return nullptr;
    }
    if (cell->Parent() != content) cell->SetParent(*content);
    return cell;
}

void RecyclingListView::Bind(GameObject& cell, int index) {
    if (dataSource) SceneLifecycle::Guarded(*this, "ProvideData", [&] { dataSource->ProvideData(cell, index); });
}

void RecyclingListView::Place(GameObject& cell, int index) const {
    const glm::dvec2 topLeft = Grid().CellTopLeft(index);
    const glm::vec2 pivot = cell.rect.pivot;
    cell.rect.anchorMin = {0, 1};
    cell.rect.anchorMax = {0, 1};
    cell.rect.sizeDelta = cellSize;
    cell.rect.anchoredPosition = {static_cast<float>(topLeft.x + pivot.x * cellSize.x),
                                  static_cast<float>(-(topLeft.y + (1 - pivot.y) * cellSize.y))};
}

}  // namespace platform
