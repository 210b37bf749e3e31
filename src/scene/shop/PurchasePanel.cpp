#include "scene/shop/PurchasePanel.h"

#include "market/StoreEngine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr float MaxQuantity = 100;
constexpr platform::Color Warning = platform::Color::FromBytes(235, 87, 87);

platform::Slider& AddQuantitySlider(platform::GameObject& parent) {
    platform::Image& track = AddPanel(parent, "Quantity", At(220, 60, 560, 40), Theme::Backdrop, 20);
    platform::GameObject& object = track.Object();
    auto& slider = object.AddComponent<platform::Slider>();
    slider.fillRect = &AddPanel(object, "Fill", Fill(), Theme::AccentDark, 20).Object();
    slider.handleRect = &AddPanel(object, "Handle", At(0, 0, 44, 64), Theme::Accent, 22).Object();
    slider.SetMaxValue(MaxQuantity);
    slider.SetMinValue(1);
    slider.SetWholeNumbers(true);
    slider.SetValueWithoutNotify(1);
    return slider;
}

}  // namespace

PurchasePanelParts BuildPurchasePanel(platform::GameObject& canvas) {
    PurchasePanelParts parts;
    platform::GameObject& root = AddPanel(canvas, "PurchasePanel", Fill(), Theme::Shade, 0).Object();
    platform::GameObject& box = AddPanel(root, "Box", At(0, 0, 1200, 640)).Object();
    platform::GameObject& content = AddObject(box, "Content", At(-330, 20, 380, 440));
    AddImage(content, "Icon", At(0, 50, 320, 300));
    platform::GameObject& tint = AddPanel(content, "Tint", At(0, -180, 380, 80), Theme::Accent, 12).Object();
    AddLabel(tint, "Name", Fill(8), "", 28).overflow = platform::TextOverflow::ShrinkToFit;
    AddLabel(box, "QuantityCaption", At(220, 150, 560, 60), Key{"Quantity"}, 34, platform::TextAlignment::MiddleLeft,
             Theme::TextDim);
    parts.panel.qty = &AddLabel(box, "Qty", At(420, 150, 160, 60), "1", 40, platform::TextAlignment::MiddleRight);
    parts.panel.qtySlider = &AddQuantitySlider(box);
    parts.panel.currencyIcon = &AddImage(box, "CurrencyIcon", At(0, -50, 64, 64));
    parts.panel.price = &AddLabel(box, "Price", At(260, -50, 420, 70), "", 48, platform::TextAlignment::MiddleLeft);
    parts.panel.notEnoughText =
        &AddLabel(box, "NotEnough", At(220, -120, 560, 50), Key{"NotEnoughMoney"}, 30, platform::TextAlignment::MiddleLeft,
                  Warning)
             .Object();
    parts.buyButton = &AddButton(box, "Buy", At(120, -240, 360, 100), Key{"Buy"}, nullptr, Theme::AccentDark);
    parts.closeButton = &AddButton(box, "Close", At(400, -240, 200, 100), Key{"Close"}, nullptr);
    parts.panel.mainObject = &root;
    parts.panel.content = &content;
    root.SetActive(false);
    return parts;
}

void WirePurchasePanel(StoreEngine& store, const PurchasePanelParts& parts) {
    store.purchasePanel = parts.panel;
    StoreEngine* target = &store;
    parts.panel.qtySlider->onValueChanged.AddListener([target](float) { target->EditValueBySlider(); });
    parts.buyButton->onClick.AddListener([target] { target->PurchaseCase(); });
    parts.closeButton->onClick.AddListener([target] { target->ClosePurchasePanel(); });
}

}  // namespace scene
