#pragma once
// The controls the overview shows after a case opening, beside its close control: sell the new
// entry at its stored price, or go straight to the next owned copy of the same case (or, with none
// left, to its purchase panel). Any other opening of the overview hides them: an item inspected
// from the inventory or the market offers neither. What the two do is wired by the scene's
// composition root (DropMomentLinks), which also offers them after each opening.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/ItemData.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
class GameObject;
class Text;
}  // namespace platform

class ItemOverview;

namespace scene {

class DropActions : public platform::ComponentOf<DropActions> {
public:
    platform::Button* sell = nullptr;
    platform::Text* sellLabel = nullptr;
    platform::Button* another = nullptr;
    platform::Text* anotherLabel = nullptr;
    ItemOverview* overview = nullptr;
    std::function<bool(const std::string& caseName)> ownsCase;
    // Sells the drop's entry; the overview closes after it.
    std::function<void(const ItemData& drop)> sellDrop;
    // The next owned copy on the case screen, or the purchase panel when there is none.
    std::function<void(const std::string& caseName)> openAnother;
    // The subscriptions that offer the controls, ended with them.
    std::vector<platform::Subscription> feeds;

    // Withdraws the controls whenever the overview opens, before any offer for that opening.
    void FollowOverview();
    // Offers the two controls for the drop the overview has just opened on; `price` as the market
    // writes it.
    void Offer(const std::string& caseName, const ItemData& drop, const std::string& price);
    void Sell();
    void OpenAnother();
    // The key's press, run on the next frame: run within the key's own handling, the case screen it
    // opens would take the same key as a press of its open control.
    void PressAnotherSoon() { anotherPressed = true; }

    void OnFrame() override;

private:
    struct Offered {
        std::string caseName;
        ItemData drop;
    };

    void Withdraw();
    void Close();

    std::optional<Offered> offered;
    bool anotherPressed = false;
};

// The row of the two controls on the overview's root, hidden.
DropActions& BuildDropActions(platform::GameObject& overviewRoot);

}  // namespace scene
