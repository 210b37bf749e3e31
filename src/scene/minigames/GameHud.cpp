/*
 * Builds the panel and its rows from the top down and returns the three labels for the caller to
 * fill; until then the balances read "0" and the counter is empty.
 */
#include "scene/minigames/GameHud.h"

#include "catalogue/CatalogueData.h"
#include "platform/widgets/Image.h"
#include "scene/UiFactory.h"

namespace scene {

GameHudParts BuildGameHud(platform::GameObject& screen, const CatalogueData& catalogue) {
    GameHudParts parts;
    platform::Image& panel = AddPanel(screen, "Hud", TopLeft(30, 30, 640, 230), Theme::Shade, Theme::Radius);
    panel.raycastTarget = false;
    platform::GameObject& hud = panel.Object();
    // Makes one balance row and returns its value label. These rows are 64 high, so Gold takes 16
    // to 80 and Coin 86 to 150, and the counter follows from 160 to 216.
    auto balance = [&](const char* name, float y, mainDBTypes::Currency currency) {
        platform::GameObject& row = AddObject(hud, name, TopLeft(20, y, 600, 64));
        AddImage(row, "Icon", TopLeft(0, 0, 64, 64), catalogue.CurrencyIcon(currency).name);
        return &AddLabel(row, "Value", TopLeft(84, 0, 516, 64), "0", 42, platform::TextAlignment::MiddleLeft);
    };
    parts.gold = balance("Gold", 16, mainDBTypes::Currency::Gold);
    parts.coin = balance("Coin", 86, mainDBTypes::Currency::Coin);
    parts.counter = &AddLabel(hud, "Counter", TopLeft(20, 160, 600, 56), "", 34, platform::TextAlignment::MiddleLeft,
                              Theme::Accent);
    return parts;
}

}  // namespace scene
