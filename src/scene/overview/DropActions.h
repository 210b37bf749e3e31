#pragma once
// The controls the overview shows after a case opening, beside its close control: sell the new
// entry at its stored price, as the market's sale pays and records it, or go straight to the next
// owned copy of the same case on the case screen (or, with none left, to its purchase panel). Space
// or Enter presses the second. Any other opening of the overview hides them: an item inspected from
// the inventory or the market offers neither.
#include <functional>
#include <optional>
#include <string>

#include "cases/CaseDrop.h"
#include "catalogue/ItemData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class CaseLogic;
class InventoryEngine;
class ItemOverview;
class PlayerData;

namespace scene {

class DropActions : public platform::ComponentOf<DropActions> {
public:
    platform::Button* sell = nullptr;
    platform::Text* sellLabel = nullptr;
    platform::Button* another = nullptr;
    platform::Text* anotherLabel = nullptr;
    ItemOverview* overview = nullptr;
    InventoryEngine* inventory = nullptr;
    // The next owned copy of the case on the case screen; false when there is none.
    std::function<bool(const std::string& caseName)> openOwnedCase;
    std::function<bool(const std::string& caseName)> ownsCase;
    std::function<void(const std::string& caseName)> openPurchase;
    // Told of the sale, for the drop history to record it as the market's sales are.
    std::function<void(const ItemData& sold)> onSold;

    // Offers the controls after every single opening of `cases` (a row ends on its summary
    // instead) and withdraws them on any opening of the overview.
    void Follow(CaseLogic& cases);
    // Offers the two controls for the drop just shown; the overview must be showing it.
    void Offer(const CaseDrop& drop);
    void Sell();
    void OpenAnother();
    // The key's press, run on the next frame: run within the key's own handling, the case screen it
    // opens would take the same key as a press of its open control.
    void PressAnotherSoon() { anotherPressed = true; }
    bool IsOffered() const { return offered.has_value(); }

    void OnFrame() override;

private:
    void Withdraw();
    void Close();

    std::optional<CaseDrop> offered;
    platform::Subscription dropGranted;
    platform::Subscription overviewOpened;
    bool anotherPressed = false;
};

}  // namespace scene
