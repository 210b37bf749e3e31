#include "scene/common/TopBar.h"

#include "catalogue/CatalogueData.h"
#include "platform/widgets/Image.h"
#include "scene/common/PageArea.h"
#include "scene/common/UiFactory.h"
#include "ui/ShrinkToFit.h"

namespace scene {

TopBarParts BuildTopBar(platform::GameObject& canvas, const CatalogueData& catalogue) {
    TopBarParts parts;
    platform::RectLayout barRect{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, TopBarHeight}};
    platform::GameObject& bar = AddPanel(canvas, "TopBar", barRect, Theme::Panel, 0).Object();
    parts.bar = &bar;
    // The title, the two buttons the features add and both balances need the reference's width: a
    // narrower canvas shows the bar smaller, never its controls over each other.
    auto& fit = bar.AddComponent<ShrinkToFit>();
    fit.margin = 0;
    fit.minimumSize = {2160, TopBarHeight};
    AddLabel(bar, "Title", TopLeft(40, 20, 700, 80), Key{"GameTitle"}, 52, platform::TextAlignment::MiddleLeft,
             Theme::Accent);

    auto balance = [&](const char* name, float right, const std::string& icon) {
        platform::RectLayout boxRect{{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-right, 0}, {380, 84}};
        platform::GameObject& box = AddPanel(bar, name, boxRect, Theme::Backdrop, 42).Object();
        AddImage(box, "Icon", At(-145, 0, 64, 64), icon);
        return &AddLabel(box, "Value", At(35, 0, 280, 70), "0", 40, platform::TextAlignment::MiddleRight);
    };
    parts.gold = balance("Gold", 440, catalogue.CurrencyIcon(mainDBTypes::Currency::Gold).name);
    parts.coin = balance("Coin", 30, catalogue.CurrencyIcon(mainDBTypes::Currency::Coin).name);
    return parts;
}

}  // namespace scene
