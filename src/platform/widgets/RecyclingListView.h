#pragma once
// A vertically scrolling grid that holds a cell object only for the entries in view: as entries
// scroll in it asks its cell source for a cell and its data source to fill it; as they scroll out it
// hands the cell back. It scrolls by drag (gliding on after release), wheel, or a jump to a cell.
// It owns the layout of its content object (under a viewport with a RectMask) and of the cells in it.
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/widgets/ICellSource.h"
#include "platform/widgets/IDataSource.h"
#include "platform/widgets/ListGrid.h"
#include "platform/widgets/PointerHandlers.h"
#include "platform/widgets/ScrollMotion.h"

namespace platform {

class GameObject;

class RecyclingListView : public ComponentOf<RecyclingListView>,
                          public IInitializePotentialDragHandler,
                          public IBeginDragHandler,
                          public IDragHandler,
                          public IEndDragHandler,
                          public IScrollHandler {
public:
    // Not owned; they must outlive the list view (in the game they sit on its own object).
    ICellSource* cellSource = nullptr;
    IDataSource* dataSource = nullptr;
    // Created by EnsureViewport when the scene does not provide them.
    GameObject* viewport = nullptr;
    GameObject* content = nullptr;

    int columns = 1;  // cells per row
    // Fewer columns when the view is too narrow for `columns`, and the rows centred in its width.
    bool centresColumns = false;
    glm::vec2 cellSize{100, 100};
    glm::vec2 spacing{0, 0};
    GridPadding padding;
    float wheelStep = 120;            // canvas units per wheel notch
    double decelerationRate = 0.135;  // share of the glide speed kept after a second

    int TotalCount() const { return totalCount; }
    // Takes the new count and re-clamps the scroll position. The cells follow on the RefreshCells or
    // RefillCells that should come next (cells then in view are bound once), or at the latest on
    // this frame's update, which hands back cells past the end and binds only newly shown ones.
    void SetTotalCount(int count);
    // Hands back every cell and rebuilds the view with `startIndex`'s row at the top.
    void RefillCells(int startIndex = 0);
    // Re-binds every cell in view, adding or handing back cells if the count changed.
    void RefreshCells();
    // Brings `index`'s row to the top (as far as the end allows): at once for 0 seconds, else easing
    // over that time. An index outside the list is taken as the nearest end.
    void ScrollToCell(int index, float seconds);

    std::vector<int> VisibleIndices() const;
    GameObject* CellAt(int index) const;
    // Canvas units below the content's top edge shown at the viewport's top: 0 at the start.
    double ScrollPosition() const { return motion.Position(); }
    void SetScrollPosition(double position);
    double MaxScrollPosition() const { return motion.Limit(); }
    double ContentHeight() const;
    bool IsDragging() const { return motion.IsDragging(); }
    double Velocity() const { return motion.Velocity(); }

    // A "Viewport" child (stretched, RectMask, clear Image so drags between cells land) holding a
    // "Content" child; only the missing ones are made.
    void EnsureViewport();

    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;
    // Any press on the list, on a cell's control too, stops a glide where it is.
    void OnInitializePotentialDrag(const PointerEventData& event) override;
    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    void OnCloned(const CloneMap& map) override;
    void DescribeState(nlohmann::ordered_json& out) const override;

private:
    struct Cell {
        int index = 0;
        Ref<GameObject> object;
    };
    enum class Rebind { No, Yes };

    ListGrid Grid() const;
    double ViewportHeight() const;
    IndexRange WantedRange() const;
    void UpdateLimit();
    void ApplyContentLayout();
    void Sync(Rebind rebind);
    void SyncPass(Rebind rebind);
    void ReturnAll();
    void ReturnCell(GameObject& cell);
    GameObject* TakeCell(int index);
    void Bind(GameObject& cell, int index);
    void Place(GameObject& cell, int index) const;

    int totalCount = 0;
    ScrollMotion motion;
    std::vector<Cell> cells;  // sorted by index
    IndexRange shownRange;
    ListGrid placedGrid;
    double lastPointerY = 0;
    double dragScale = 1;
    bool syncing = false;
    bool resyncWanted = false;
    bool rebindWanted = false;
};

}  // namespace platform
