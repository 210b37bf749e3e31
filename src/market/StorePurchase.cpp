#include "market/StoreEngine.h"

#include <algorithm>
#include <cmath>

#include "catalogue/AccountEngine.h"
#include "catalogue/BalanceFormat.h"
#include "catalogue/PlayerData.h"
#include "catalogue/SaveLimits.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"

using CaseType = mainDBTypes::CaseType;
using RarityGradation = mainDBTypes::RarityGradation;

namespace {

// The cases a slider value buys, counted up to it as its whole steps are; none for a value that is
// none, and never more than one past what a save can hold, so the count stays a count.
size_t CasesFor(float quantity) {
    if (!(quantity > 0)) return 0;
    return static_cast<size_t>(std::ceil(std::min(quantity, static_cast<float>(SaveLimits::MaxEntries + 1))));
}

}  // namespace

void StoreEngine::OnCreate() { ClaimInstance(); }

void StoreEngine::OnFirstFrame() { CreateTradingPlaceOffers(); }

void StoreEngine::OpenCasePurchasePanel(const std::string& name) {
    const mainDB& catalogue = *mainDB::instance;
    // An unknown name would sell nameless cases for nothing: refuse instead of opening empty.
    if (!catalogue.IsCaseName(name)) {
        platform::Log::Warning("No case named '" + name + "' to sell");
        return;
    }
    case_ = catalogue.FindCase(name);
    if (purchasePanel.caseIcon) purchasePanel.caseIcon->sprite = case_.icon;
    const bool isBox = case_.caseType == CaseType::Box;
    if (purchasePanel.nameBar)
        purchasePanel.nameBar->color = catalogue.RarityColorOf(isBox ? RarityGradation::Silver : RarityGradation::Gold);
    if (purchasePanel.caseName) purchasePanel.caseName->text = case_.name;
    if (purchasePanel.qtySlider) purchasePanel.qtySlider->SetValue(1);
    currency = mainDBTypes::PayingCurrency(case_.caseType);
    if (purchasePanel.currencyIcon) purchasePanel.currencyIcon->sprite = catalogue.CurrencyIcon(currency);
    currentPricePerOne = case_.price;
    EditValueBySlider();
    if (purchasePanel.mainObject) purchasePanel.mainObject->SetActive(true);
}

// A panel without a slider sells one case at a time.
float StoreEngine::Quantity() const { return purchasePanel.qtySlider ? purchasePanel.qtySlider->Value() : 1.0f; }

void StoreEngine::EditValueBySlider() {
    const float quantity = Quantity();
    if (purchasePanel.qty) purchasePanel.qty->text = FormatCoin(quantity);
    // At 50 a case and a quantity of 3 the total is 150; the hint below appears only when that
    // exceeds the balance, so having exactly 150 is enough.
    currentPrice = currentPricePerOne * static_cast<double>(quantity);
    if (purchasePanel.price) purchasePanel.price->text = FormatCoin(currentPrice);
    if (purchasePanel.notEnoughText)
        purchasePanel.notEnoughText->SetActive(currentPrice > PlayerData::instance->GetCurrency(currency));
}

void StoreEngine::PurchaseCase() {
    if (case_.name.empty()) return;  // the panel was never opened for a case
    const size_t count = CasesFor(Quantity());
    // Before paying: cases that did not fit the save would be paid for and lost at the next start.
    if (!PlayerData::instance->AdmitEntries(count)) return;
    if (!AccountEngine::instance->EditCurrencyValues(currentPrice, currency)) return;
    for (size_t created = 0; created < count; ++created) InventoryEngine::instance->CreateCase(case_.name, false);
    ClosePurchasePanel();
    OnCasesBought.Raise(case_, static_cast<int>(count));
}

void StoreEngine::ClosePurchasePanel() {
    if (purchasePanel.mainObject) purchasePanel.mainObject->SetActive(false);
}
