#include "art/WeaponShape.h"

#include <algorithm>
#include <array>

#include "art/ShapeFamilies.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;

WeaponShape MakeShape(Type type) {
    switch (FamilyOf(type)) {
        case ShapeFamily::Rifle: return RifleShape(type);
        case ShapeFamily::LongGun: return LongGunShape(type);
        case ShapeFamily::Pistol: return PistolShape(type);
        case ShapeFamily::Smg: return SmgShape(type);
        case ShapeFamily::Knife: return KnifeShape(type);
        case ShapeFamily::Gear: return GearShape(type);
    }
    return RifleShape(Type::AKR);
}

}  // namespace

ShapeFamily FamilyOf(Type type) {
    switch (type) {
        case Type::AKR:
        case Type::AKR12:
        case Type::M4:
        case Type::M4A1:
        case Type::M16:
        case Type::Famas:
        case Type::FnFal:
        case Type::G22:
        case Type::FabM: return ShapeFamily::Rifle;
        case Type::AWM:
        case Type::M40:
        case Type::M110:
        case Type::M60:
        case Type::SM1014:
        case Type::SPAS: return ShapeFamily::LongGun;
        case Type::Deagle:
        case Type::FiveSeven:
        case Type::P350:
        case Type::USP:
        case Type::Tec9:
        case Type::Berettas: return ShapeFamily::Pistol;
        case Type::MP5:
        case Type::MP7:
        case Type::P90:
        case Type::UMP45:
        case Type::MAC10: return ShapeFamily::Smg;
        case Type::Butterfly:
        case Type::DaggerKnife:
        case Type::FlipKnife:
        case Type::jKommando:
        case Type::Karambit:
        case Type::Kunai:
        case Type::M9Bayonet:
        case Type::Scorpion:
        case Type::Tanto:
        case Type::Kukri:
        case Type::Stiletto:
        case Type::Fang: return ShapeFamily::Knife;
        case Type::Gloves:
        case Type::Graffity:
        case Type::Sticker:
        case Type::Charm: return ShapeFamily::Gear;
    }
    return ShapeFamily::Rifle;
}

std::string_view RegionName(Region region) {
    static constexpr std::array<std::string_view, RegionCount> names{"body",      "frame", "stock",    "barrel",
                                                                     "handguard", "grip",  "magazine", "sight",
                                                                     "blade",     "guard", "handle",   "detail"};
    const auto index = static_cast<size_t>(region);
    return index < names.size() ? names[index] : std::string_view{};
}

std::pair<Point, Point> WeaponShape::Bounds() const {
    // Starts inverted, so the first point replaces both corners.
    Point low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const ShapePart& part : parts)
        for (const Polygon& polygon : part.polygons)
            for (Point p : polygon) {
                low = {std::min(low.x, p.x), std::min(low.y, p.y)};
                high = {std::max(high.x, p.x), std::max(high.y, p.y)};
            }
    // With no points, low.x is still 1e9 and high.x -1e9; the unit box is returned in place of
    // that inverted box.
    if (low.x > high.x) return {{0, 0}, {1, 1}};
    return {low, high};
}

bool WeaponShape::HasRegion(Region region) const {
    return std::any_of(parts.begin(), parts.end(), [&](const ShapePart& part) { return part.region == region; });
}

const WeaponShape& ShapeOf(Type type) {
    // Built once and kept until the program ends, so returned references stay valid. The cast from
    // i requires the Type values to run from 0 to TypeCount - 1 without gaps.
    static const std::array<WeaponShape, mainDBTypes::TypeCount> shapes = [] {
        std::array<WeaponShape, mainDBTypes::TypeCount> all;
        for (int i = 0; i < mainDBTypes::TypeCount; ++i) all[i] = MakeShape(static_cast<Type>(i));
        return all;
    }();
    const auto index = static_cast<int>(type);
    return index >= 0 && index < mainDBTypes::TypeCount ? shapes[index] : shapes[0];
}

}  // namespace art
