#pragma once
// The craft-up: ten owned weapons of one rarity, chosen in the inventory's craft selection, become
// one random item of the next rarity from their collections. Shows the odds of every result before
// the player confirms, and a message when the drawn collection has nothing to give. Registers
// itself as CraftSystem::instance when created; counts crafts under "craft" for the interstitial.
#include <functional>
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "craft/CraftDraw.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

class CraftSystem : public platform::ComponentOf<CraftSystem>, public platform::SingleInstance<CraftSystem> {
public:
    static constexpr size_t InputCount = 10;
    static constexpr const char* CountKey = "craft";

    // Inventory indices of the chosen inputs, in the order they were chosen.
    std::vector<int> toCraft;
    mainDBTypes::RarityGradation targetRarity = mainDBTypes::RarityGradation::Common;

    platform::Text* oddsText = nullptr;       // the list of possible results and their chances
    platform::Text* message = nullptr;        // why the last craft gave nothing
    platform::Button* craftButton = nullptr;  // pressable only with ten inputs chosen
    // Raised after a trade with the ten inputs given up and the item made; the scene records it.
    std::function<void(const std::vector<ItemData>& inputs, const ItemData& made)> onCrafted;

    // Trades the ten inputs for the drawn item; with other than ten inputs does nothing. False when
    // nothing was traded.
    bool Craft();
    // The possible results of the inputs chosen now, by the same rule the draw uses.
    std::vector<CraftOutcome> Outcomes() const;
    // Rewrites the odds list for the current choice and clears the message; the selection calls it
    // after every change.
    void SelectionChanged();

    void OnCreate() override;

private:
    std::vector<CollectionShare> Shares() const;
    std::string DescribeOutcomes() const;
    void CountCraft();
};
