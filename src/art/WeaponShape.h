#pragma once
// The flat outline of every item type, side view, muzzle or tip to the right, in a unit box
// (x right, y down, both 0..1). Each part names the region a skin colours (body, grip, barrel...);
// parts are listed back to front. Icons, skins, pattern masks and the 3D models share these outlines.
#include <string_view>
#include <vector>

#include "art/Geometry.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

enum class Region { Body, Frame, Stock, Barrel, Handguard, Grip, Magazine, Sight, Blade, Guard, Handle, Detail };
inline constexpr int RegionCount = 12;

std::string_view RegionName(Region region);

struct ShapePart {
    Region region = Region::Body;
    std::vector<Polygon> polygons;
};

struct WeaponShape {
    mainDBTypes::Type type = mainDBTypes::Type::AKR;
    std::vector<ShapePart> parts;  // back to front

    // The smallest box holding every point: {min x, min y}, {max x, max y}.
    std::pair<Point, Point> Bounds() const;
    bool HasRegion(Region region) const;
};

// Which family of outlines a type's comes from; an out-of-range value counts as a rifle.
enum class ShapeFamily { Rifle, LongGun, Pistol, Smg, Knife, Gear };
ShapeFamily FamilyOf(mainDBTypes::Type type);

// The outline of a type; an out-of-range value (from saved data) gives the AKR's.
const WeaponShape& ShapeOf(mainDBTypes::Type type);

}  // namespace art
