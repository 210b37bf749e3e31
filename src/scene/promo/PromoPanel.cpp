#include "scene/promo/PromoPanel.h"

#include "localization/LocalizedText.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "promo/Promocodes.h"
#include "scene/common/UiFactory.h"
#include "ui/ShrinkToFit.h"

namespace scene {
namespace {

constexpr platform::Color Accepted = platform::Color::FromBytes(120, 210, 130);
constexpr platform::Color Refused = platform::Color::FromBytes(235, 120, 105);

// Redeems and tints the status: green when the reward came, red for a refusal, plain for a prompt.
void RedeemAndShow(Promocodes& promocodes, platform::Text& status) {
    // Must come before the key is read, or the tint would belong to the previous attempt.
    promocodes.UseCode();
    const std::string& key = promocodes.outStatus->Key();
    status.color = key == promo::Granted ? Accepted : key.empty() ? Theme::TextMain : Refused;
}

}  // namespace

PromoPanelParts BuildPromoPanel(platform::GameObject& canvas, platform::GameObject& topBar, Promocodes& promocodes) {
    PromoPanelParts parts;

    platform::GameObject& panel = AddPanel(canvas, "PromoPanel", Fill(), Theme::Shade, 0).Object();
    parts.panel = &panel;
    platform::GameObject& box = AddPanel(panel, "Box", At(0, 0, 1100, 600)).Object();
    box.AddComponent<ShrinkToFit>();
    AddLabel(box, "Caption", At(0, 210, 900, 80), Key{"PromoCaption"}, 56, platform::TextAlignment::MiddleCenter,
             Theme::Accent);
    AddLabel(box, "Hint", At(0, 120, 940, 60), Key{"PromoHint"}, 32, platform::TextAlignment::MiddleCenter,
             Theme::TextDim);
    promocodes.inputField = &AddInputField(box, "Code", At(-150, 20, 640, 96), Key{"PromoPlaceholder"});
    promocodes.inputField->characterLimit = 64;
    platform::Text& status = AddLabel(box, "Status", At(0, -100, 980, 90), "", 38);
    promocodes.outStatus = &status.Object().AddComponent<LocalizedText>("", &status);
    Promocodes* redeem = &promocodes;
    platform::Text* shownStatus = &status;
    AddButton(
        box, "Redeem", At(345, 20, 300, 96), Key{"PromoRedeem"},
        [redeem, shownStatus] { RedeemAndShow(*redeem, *shownStatus); }, Theme::AccentDark);
    promocodes.inputField->onSubmit.AddListener(
        [redeem, shownStatus](const std::string&) { RedeemAndShow(*redeem, *shownStatus); });
    platform::GameObject* shown = &panel;
    parts.closeButton =
        &AddButton(box, "Close", At(0, -225, 300, 80), Key{"Close"}, [shown] { shown->SetActive(false); });
    panel.SetActive(false);

    platform::RectLayout openRect{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-40, 0}, {330, 84}};
    parts.openButton = &AddButton(
        topBar, "PromoCodes", openRect, Key{"PromoOpen"}, [shown] { shown->SetActive(true); }, Theme::AccentDark);
    return parts;
}

}  // namespace scene
