#pragma once
// The trading place's filter panel: chips grouped by kind (item type, rarity, collection,
// category) select values; applying rebuilds StoreEngine::viewItems from allItems, mirrors the
// selected chips onto the market section, scrolls the grid to its top, and counts filterings that
// showed something for the general interstitial. Registers itself as Filter::instance when created.
#include <vector>

#include "market/FilterRules.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class GameObject;
class RecyclingListView;
}  // namespace platform

class Filter : public platform::ComponentOf<Filter>, public platform::SingleInstance<Filter>, public FilterSelection {
public:
    // Groups of chips on the panel; every child of each is a chip named "<Kind>_<Value>".
    std::vector<platform::GameObject*> filtres;
    // The row of selected chips on the panel (copies that deselect when tapped).
    platform::GameObject* categories = nullptr;
    // The row on the market section mirroring the selection, and the control on it that stays.
    platform::GameObject* marketCategories = nullptr;
    platform::GameObject* filterButton = nullptr;
    platform::GameObject* filterMain = nullptr;
    // The market section the panel replaces while open.
    platform::GameObject* section = nullptr;

    void AddCategory(platform::GameObject* inst);
    void DeleteCategory(platform::GameObject* inst);
    void RunFilter();
    void DeleteAllFilt();
    void OpenCloseFilter();

    void OnCreate() override;

private:
    platform::RecyclingListView* Grid() const;
    void ShowMatches();
    void MirrorSelection();
    void CountFiltering();

    int outfilter = 0;
};
