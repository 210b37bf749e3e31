#pragma once
// What a player with nothing yet is told on the inventory page: while the inventory is empty a hint
// and a way to the shop show in place of the grid, and while no case of the shop is affordable a
// second line says where money comes from.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}
struct CatalogueData;
struct SaveData;

class EmptyInventoryHint : public platform::ComponentOf<EmptyInventoryHint> {
public:
    platform::GameObject* hint = nullptr;
    platform::GameObject* noMoneyLine = nullptr;

    // Whether the balances cover no case of the catalogue in its own currency.
    static bool CanAffordNoCase(const CatalogueData& catalogue, const SaveData& save);

    void OnFrame() override;
};
