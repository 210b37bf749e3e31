/*
 * Announces a bought case and offers to open it. Show stores the name and count and starts the
 * ui::Toast on the same object; the message label then reads them back through Message. The Open
 * button passes the stored name to a callback and hides the notice only if that succeeds.
 */
#include "scene/shop/PurchaseToast.h"

#include "localization/Localize.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"
#include "ui/LiveText.h"
#include "ui/Toast.h"

namespace scene {

// One notice serves all purchases: a later call replaces the name and count, so Open then leads to
// the latest case.
void PurchaseToast::Show(std::string name, const platform::Sprite& picture, int copies) {
    caseName = std::move(name);
    count = copies;
    if (icon) icon->sprite = picture;
    if (auto* toast = Object().GetComponent<ui::Toast>()) toast->Show();
}

void PurchaseToast::OpenBoughtCase() {
    // With no callback set, or when it returns false, the notice stays up and Open can be pressed
    // again.
    if (!openOwnedCase || !openOwnedCase(caseName)) return;
    if (auto* toast = Object().GetComponent<ui::Toast>()) toast->Hide();
}

std::string PurchaseToast::Message() const {
    // Two copies of a case named X put "2 × X" in the placeholder.
    return LocalizeFormat("Added: {0}", std::to_string(count) + " × " + caseName);
}

PurchaseToastParts BuildPurchaseToast(platform::GameObject& canvas) {
    PurchaseToastParts parts;
    // Above the tab bar, clear of the shop's tabs and the top bar's balances.
    platform::Image& background = AddPanel(canvas, "PurchaseToast", At(0, -350, 1240, 130), Theme::PanelRaised);
    // Only its Open control takes the pointer: the shop's tiles under the notice stay in reach.
    background.raycastTarget = false;
    platform::GameObject& root = background.Object();
    parts.root = &root;
    AddPanel(root, "Accent", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {12, -28}}, Theme::Accent, 6).raycastTarget = false;
    platform::Image& picture = AddImage(root, "Icon", TopLeft(40, 15, 100, 100));
    picture.raycastTarget = false;
    platform::Text& message =
        AddLabel(root, "Message", TopLeft(160, 20, 750, 90), "", 36, platform::TextAlignment::MiddleLeft);
    message.overflow = platform::TextOverflow::ShrinkToFit;
    parts.openButton = &AddButton(root, "Open", TopLeft(940, 20, 270, 90), Key{"Open"}, nullptr, Theme::AccentDark);
    // Show and OpenBoughtCase look this component up on their own object, so it has to sit on the
    // root beside PurchaseToast.
    root.AddComponent<ui::Toast>();
    parts.toast = &root.AddComponent<PurchaseToast>();
    parts.toast->icon = &picture;
    PurchaseToast* toast = parts.toast;
    message.Object().AddComponent<ui::LiveText>([toast] { return toast->Message(); }, &message);
    parts.openButton->onClick.AddListener([toast] { toast->OpenBoughtCase(); });
    root.SetActive(false);
    return parts;
}

}  // namespace scene
