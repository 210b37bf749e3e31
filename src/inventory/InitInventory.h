#pragma once
// The cell source and data source of the inventory list view: hands out pooled cells (copying the
// template when the pool is empty), takes them back hidden, and tells each cell its index through
// the "ScrollCellIndex" message ("ScrollCellReturn" when it goes back to the pool). With an
// InventoryView beside it, the list shows the view and each cell is told the saved index it shows.
#include <vector>

#include "platform/core/Component.h"
#include "platform/widgets/ICellSource.h"
#include "platform/widgets/IDataSource.h"

namespace platform {
class GameObject;
class RecyclingListView;
}  // namespace platform

class InitInventory : public platform::ComponentOf<InitInventory>,
                      public platform::ICellSource,
                      public platform::IDataSource {
public:
    platform::GameObject* item = nullptr;  // the cell template

    platform::GameObject* GetObject(int index) override;
    void ReturnObject(platform::GameObject& cell) override;
    void ProvideData(platform::GameObject& cell, int idx) override;
    void Init(int totalCount);

    void OnEnable() override;
    void OnCloned(const platform::CloneMap& map) override;
    bool IsInitialized() const { return initialized; }

protected:
    platform::RecyclingListView* List() const;
    // Registers with the list view as both sources.
    void Register();
    // How many entries the list shows: the inventory's length, or the view's count.
    virtual int CurrentCount() const;

private:
    std::vector<platform::GameObject*> pool;
    bool initialized = false;
};
