#include "inventory/AdditionActions.h"

using ItemType = mainDBTypes::ItemType;

AdditionActionSet AdditionActionsFor(const ItemData& entry, bool framedArcane) {
    AdditionActionSet shown{};
    auto show = [&shown](AdditionAction action) { shown[static_cast<size_t>(action)] = true; };
    // A NaN price fails the comparison too: nothing is sold for an unknown price.
    const bool sellable = entry.price > 0;
    switch (entry.type) {
        case ItemType::Case: show(AdditionAction::Open); return shown;
        case ItemType::Knife: break;
        case ItemType::Sticker: show(AdditionAction::Sticker); break;
        case ItemType::Charm: show(AdditionAction::Charm); break;
        case ItemType::Weapon:
            show(AdditionAction::Use);
            if (!framedArcane) show(AdditionAction::Craft);
            break;
        case ItemType::None: return shown;
    }
    show(AdditionAction::Inspect);
    if (sellable) show(AdditionAction::Sell);
    if (entry.marks.locked) {
        for (AdditionAction kept :
             {AdditionAction::Sell, AdditionAction::Craft, AdditionAction::Sticker, AdditionAction::Charm})
            shown[static_cast<size_t>(kept)] = false;
        show(AdditionAction::Unlock);
    } else {
        show(AdditionAction::Lock);
    }
    return shown;
}

bool ColoursMatch(platform::Color a, platform::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    // A single channel off by 1/255 gives about 0.000015, far over the limit, so only rounding
    // noise passes.
    return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}
