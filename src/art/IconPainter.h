#pragma once
// Item icons as lists, strips and cells show them: the item (a weapon's outline in its skin, a
// sticker's die-cut picture, a charm hanging from its ring) over a faint glow of its rarity colour,
// with the rarity's corner mark, on a transparent background.
#include <optional>

#include "art/Canvas.h"
#include "art/WeaponPainter.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int IconSize = 256;

struct IconRequest {
    mainDBTypes::Type type = mainDBTypes::Type::AKR;
    mainDBTypes::RarityGradation rarity = mainDBTypes::RarityGradation::Common;
    Rgba rarityColour;
    const Canvas* art = nullptr;  // the skin, or the sticker or charm picture
    std::optional<PatternLayer> pattern;
};

Canvas PaintItemIcon(const IconRequest& request, int size = IconSize);

}  // namespace art
