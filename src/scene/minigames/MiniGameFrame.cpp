#include "scene/minigames/MiniGameFrame.h"

#include "catalogue/CatalogueData.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {

MiniGameFrame BuildMiniGameFrame(platform::GameObject& canvas, const std::string& name,
                                 const CatalogueData& catalogue) {
    MiniGameFrame frame;
    platform::GameObject& screen = AddPanel(canvas, name, Fill(), Theme::Backdrop, 0).Object();
    frame.screen = &screen;
    AddPanel(screen, "Header", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 180}}, Theme::Panel, 0).raycastTarget = false;
    AddLabel(screen, "Title", UnderTop(0, 90, 900, 90), Key{"MiniGame" + name}, 60,
             platform::TextAlignment::MiddleCenter, Theme::Accent);
    auto balance = [&](const char* label, float x, mainDBTypes::Currency currency) {
        platform::GameObject& box = AddPanel(screen, label, UnderTop(x, 90, 340, 84), Theme::Backdrop, 42).Object();
        box.GetComponent<platform::Image>()->raycastTarget = false;
        AddImage(box, "Icon", At(-125, 0, 64, 64), catalogue.CurrencyIcon(currency).name);
        return &AddLabel(box, "Value", At(35, 0, 240, 70), "0", 40, platform::TextAlignment::MiddleRight);
    };
    frame.gold = balance("Gold", -880, mainDBTypes::Currency::Gold);
    frame.coin = balance("Coin", -520, mainDBTypes::Currency::Coin);
    frame.closeButton = &AddCornerCloseButton(screen);
    screen.SetActive(false);
    return frame;
}

}  // namespace scene
