#pragma once
// What each part of a type's model is made of, as a picture over the outline's unit box (the same
// square as the skin and the pattern mask): red is how metallic, green how rough, blue whether the
// skin's paint and finish cover it. Barrels and sights are bare steel, grips and handles polymer,
// small fittings dark steel, and whatever takes the pattern is painted.
#include <string>

#include "art/Canvas.h"
#include "art/Rgba.h"
#include "art/WeaponShape.h"

namespace art {

inline constexpr std::string_view SurfaceMaterialPrefix = "art/material/";

struct SurfaceMaterial {
    float metal = 0;
    float roughness = 0.5f;
    bool painted = false;
};

// How a skin's finish (the catalogue's matte, gloss, metallic, holo, foil) takes the light on the
// parts it paints; an unknown or empty finish is a plain satin paint.
struct FinishLook {
    float metal = 0;
    float smoothness = 0.45f;
    float holo = 0;  // how strongly the colour shifts with the viewing angle
};

FinishLook LookOfFinish(std::string_view finish);
SurfaceMaterial MaterialOf(Region region, mainDBTypes::Type type);
Canvas PaintSurfaceMaterial(mainDBTypes::Type type, int size = 128);
// "art/material/<Type>"
std::string SurfaceMaterialName(mainDBTypes::Type type);

}  // namespace art
