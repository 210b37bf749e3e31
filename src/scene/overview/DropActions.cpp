#include "scene/overview/DropActions.h"

#include <utility>

#include "localization/Localize.h"
#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr float ControlWidth = 420;
constexpr float ControlHeight = 96;
constexpr float ControlGap = 30;
// Low on the screen, about the centre and clear of the pattern badge at its right (from x 430), where
// an opened drop has no fitting controls.
constexpr float RowX = -20;
constexpr float RowY = -452;

platform::Text* LabelOf(platform::Button& button) {
    platform::GameObject* label = button.Object().ChildNamed("Label");
    auto* text = label ? label->GetComponent<platform::Text>() : nullptr;
    if (text) text->overflow = platform::TextOverflow::ShrinkToFit;
    return text;
}

}  // namespace

void DropActions::FollowOverview() {
    if (overview) feeds.push_back(overview->OnOpened.Subscribe([this] { Withdraw(); }));
}

void DropActions::Offer(const std::string& caseName, const ItemData& drop, const std::string& price) {
    offered = Offered{caseName, drop};
    anotherPressed = false;
    if (sellLabel) sellLabel->text = LocalizeFormat("Sell for {0}", price);
    // Nothing is sold for an unknown price, as the duplicates' sale keeps such an entry.
    if (sell) sell->Object().SetActive(drop.price > 0);
    if (anotherLabel) anotherLabel->text = Localize(ownsCase && ownsCase(caseName) ? "Open another" : "Buy another");
    Object().SetActive(true);
}

void DropActions::Withdraw() {
    offered.reset();
    anotherPressed = false;
    Object().SetActive(false);
}

void DropActions::Close() {
    if (overview) overview->CloseOverview();
}

void DropActions::Sell() {
    if (!offered) return;
    const ItemData drop = offered->drop;
    Withdraw();
    if (sellDrop) sellDrop(drop);
    Close();
}

void DropActions::OpenAnother() {
    if (!offered) return;
    const std::string caseName = offered->caseName;
    Withdraw();
    Close();
    if (openAnother) openAnother(caseName);
}

void DropActions::OnFrame() {
    if (std::exchange(anotherPressed, false)) OpenAnother();
}

DropActions& BuildDropActions(platform::GameObject& overviewRoot) {
    platform::GameObject& row =
        AddObject(overviewRoot, "DropActions", At(RowX, RowY, 2 * ControlWidth + ControlGap, ControlHeight));
    DropActions& actions = row.AddComponent<DropActions>();
    DropActions* target = &actions;
    actions.sell =
        &AddButton(row, "Sell", TopLeft(0, 0, ControlWidth, ControlHeight), " ", [target] { target->Sell(); });
    actions.sellLabel = LabelOf(*actions.sell);
    actions.another = &AddButton(
        row, "Another", TopLeft(ControlWidth + ControlGap, 0, ControlWidth, ControlHeight), " ",
        [target] { target->OpenAnother(); }, Theme::AccentDark);
    actions.anotherLabel = LabelOf(*actions.another);
    row.SetActive(false);
    return actions;
}

}  // namespace scene
