#include "scene/shop/PurchasePanel.h"

#include "catalogue/CurrencyTexts.h"
#include "catalogue/PlayerData.h"
#include "market/StoreEngine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"
#include "ui/ButtonFeedback.h"
#include "ui/LiveText.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr float MaxQuantity = 100;
constexpr platform::Color Warning = platform::Color::FromBytes(235, 87, 87);
// The right-hand column: quantity, price, balance and the controls share its edges.
constexpr float ColumnLeft = -50;
constexpr float ColumnWidth = 550;
// Centre of the column, -50 + 275 = 225, for the rows that span its full width.
constexpr float ColumnX = ColumnLeft + ColumnWidth / 2;
constexpr float ControlGap = 24;
constexpr float CloseWidth = 190;
// What the close button and the gap leave over: 550 - 190 - 24 = 336. Buy then covers -50 to 286
// and Close 310 to 500, so the pair ends exactly at the column's edges.
constexpr float BuyWidth = ColumnWidth - CloseWidth - ControlGap;
constexpr float TrackHeight = 44;

platform::Slider& AddQuantitySlider(platform::GameObject& parent) {
    platform::Image& track =
        AddPanel(parent, "Quantity", At(ColumnX, 110, ColumnWidth, TrackHeight), Theme::Backdrop, TrackHeight / 2);
    platform::GameObject& object = track.Object();
    auto& slider = object.AddComponent<platform::Slider>();
    slider.fillRect = &AddPanel(object, "Fill", Fill(), Theme::AccentDark, TrackHeight / 2).Object();
    slider.handleRect =
        &AddPanel(object, "Handle", At(0, 0, TrackHeight, TrackHeight), Theme::Accent, TrackHeight / 2).Object();
    slider.SetMaxValue(MaxQuantity);
    slider.SetMinValue(1);
    // A quantity is a count of cases, so the handle must not stop between two numbers.
    slider.SetWholeNumbers(true);
    // Matches the "1" that the Qty label is built with. It is set without notification, as this is
    // a starting state and not a choice by the player.
    slider.SetValueWithoutNotify(1);
    return slider;
}

}  // namespace

PurchasePanelParts BuildPurchasePanel(platform::GameObject& canvas) {
    PurchasePanelParts parts;
    platform::GameObject& root = AddPanel(canvas, "PurchasePanel", Fill(), Theme::Shade, 0).Object();
    platform::GameObject& box = AddPanel(root, "Box", At(0, 0, 1200, 640)).Object();
    box.AddComponent<ShrinkToFit>();
    platform::GameObject& content = AddObject(box, "Content", At(-330, 20, 380, 440));
    parts.panel.caseIcon = &AddImage(content, "Icon", At(0, 50, 320, 300));
    parts.panel.nameBar = &AddPanel(content, "Tint", At(0, -180, 380, 80), Theme::Accent, 12);
    parts.panel.caseName = &AddLabel(parts.panel.nameBar->Object(), "Name", Fill(8), "", 28);
    parts.panel.caseName->overflow = platform::TextOverflow::ShrinkToFit;
    AddLabel(box, "QuantityCaption", At(ColumnX, 190, ColumnWidth, 60), Key{"Quantity"}, 34,
             platform::TextAlignment::MiddleLeft, Theme::TextDim);
    parts.panel.qty = &AddLabel(box, "Qty", At(ColumnLeft + ColumnWidth - 80, 190, 160, 60), "1", 40,
                                platform::TextAlignment::MiddleRight);
    parts.panel.qtySlider = &AddQuantitySlider(box);
    parts.panel.currencyIcon = &AddImage(box, "CurrencyIcon", At(ColumnLeft + 32, 20, 64, 64));
    parts.panel.price =
        &AddLabel(box, "Price", At(ColumnLeft + 96 + 230, 20, 460, 70), "", 48, platform::TextAlignment::MiddleLeft);
    parts.balance = &AddLabel(box, "Balance", At(ColumnX, -50, ColumnWidth, 50), "", 30,
                              platform::TextAlignment::MiddleLeft, Theme::TextDim);
    parts.balance->overflow = platform::TextOverflow::ShrinkToFit;
    parts.panel.notEnoughText = &AddLabel(box, "NotEnough", At(ColumnX, -105, ColumnWidth, 50), Key{"NotEnoughMoney"},
                                          30, platform::TextAlignment::MiddleLeft, Warning)
                                     .Object();
    parts.buyButton =
        &AddButton(box, "Buy", At(ColumnLeft + BuyWidth / 2, -220, BuyWidth, 100), "", nullptr, Theme::AccentDark);
    parts.buyLabel = &AddLabel(parts.buyButton->Object(), "Label", Fill(12), "", 34);
    parts.buyLabel->overflow = platform::TextOverflow::ShrinkToFit;
    parts.buyLabel->wordWrap = false;
    parts.closeButton = &AddButton(box, "Close", At(ColumnLeft + ColumnWidth - CloseWidth / 2, -220, CloseWidth, 100),
                                   Key{"Close"}, nullptr);
    parts.panel.mainObject = &root;
    root.SetActive(false);
    return parts;
}

// Call once per panel: listeners add up, so a second call would make one press of Buy purchase
// twice. The handlers hold a plain pointer to the store, which therefore has to outlive these
// widgets.
void WirePurchasePanel(StoreEngine& store, const PurchasePanelParts& parts) {
    store.purchasePanel = parts.panel;
    StoreEngine* target = &store;
    // The slider's value is dropped here; the engine already holds the slider through the panel
    // assigned above.
    parts.panel.qtySlider->onValueChanged.AddListener([target](float) { target->EditValueBySlider(); });
    parts.buyButton->onClick.AddListener([target] { target->PurchaseCase(); });
    parts.closeButton->onClick.AddListener([target] { target->ClosePurchasePanel(); });
    // A total the balance does not cover looks out of reach; pressing it still says why.
    if (auto* feedback = parts.buyButton->Object().GetComponent<ButtonFeedback>())
        feedback->available = [target] { return CanAffordPurchase(*target); };
    // The total on the control and the balance beside it follow the slider and every payment.
    parts.buyLabel->Object().AddComponent<ui::LiveText>(
        [target] { return BuyForText(target->currentPrice, target->currency); }, parts.buyLabel);
    // The currency is read from the store at each evaluation, so the same label serves cases paid
    // in either currency.
    parts.balance->Object().AddComponent<ui::LiveText>(
        [target] {
            // Before the player data exists the balance reads as 0.
            const double balance = PlayerData::instance ? PlayerData::instance->GetCurrency(target->currency) : 0;
            return BalanceText(balance, target->currency);
        },
        parts.balance);
}

// A balance equal to the total is enough: 300 covers a price of 300, 299 does not. Without player
// data nothing is affordable.
bool CanAffordPurchase(const StoreEngine& store) {
    return PlayerData::instance && store.currentPrice <= PlayerData::instance->GetCurrency(store.currency);
}

}  // namespace scene
