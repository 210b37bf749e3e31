#pragma once
// The market controller, one component split over files by concern. This share: the case purchase
// panel, which buys several copies of one case at once through the currency gate and adds them to
// the inventory. Registers itself as StoreEngine::instance when created.
#include <string>

#include "catalogue/CatalogueTypes.h"
#include "platform/core/Component.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace platform

class StoreEngine : public platform::ComponentOf<StoreEngine>, public platform::SingleInstance<StoreEngine> {
public:
    struct PurchasePanel {
        platform::GameObject* mainObject = nullptr;
        // Child 0 an Image with the case icon; child 1 an Image tinted with the price colour, whose
        // child 0 is the case name's Text.
        platform::GameObject* content = nullptr;
        platform::GameObject* notEnoughText = nullptr;
        platform::Image* currencyIcon = nullptr;
        platform::Text* qty = nullptr;
        platform::Text* price = nullptr;
        platform::Slider* qtySlider = nullptr;
    };

    PurchasePanel purchasePanel;
    double currentPrice = 0;
    double currentPricePerOne = 0;
    mainDBTypes::Currency currency = mainDBTypes::Currency::Gold;

    void OpenCasePurchasePanel(const std::string& name);
    void EditValueBySlider();
    void PurchaseCase();
    void ClosePurchasePanel();

    const mainDBTypes::CaseInfo& PurchasedCase() const { return case_; }

    void OnCreate() override;

private:
    float Quantity() const;

    mainDBTypes::CaseInfo case_;
};
