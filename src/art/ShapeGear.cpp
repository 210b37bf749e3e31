// The items that are not weapons: a glove (fingers up), a spray tag, a sticker's die-cut card and a
// charm on its chain. These fill their unit box, unlike the long guns.
#include <cmath>
#include <numbers>

#include "art/ShapeBuilder.h"
#include "art/ShapeFamilies.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;
using R = Region;

WeaponShape Gloves() {
    ShapeBuilder b(Type::Gloves);
    b.Line(R::Body, {{33, 66}, {22, 54}, {15, 43}}, 10).Disc(R::Body, 15, 43, 5);
    b.Round(R::Body, 28, 12, 38, 48, 5).Round(R::Body, 39, 6, 49, 46, 5).Round(R::Body, 50, 8, 60, 46, 5);
    b.Round(R::Body, 61, 15, 70, 48, 4.5f);
    // The palm starts at y 38 while the fingers end between 46 and 48, and this overlap leaves no
    // gap at the knuckles.
    b.Round(R::Body, 27, 38, 71, 80, 9);
    b.Round(R::Detail, 28, 41, 70, 49, 3);
    // x takes 31, 41.5, 52 and 62.5, which puts one bar 5 wide inside each of the four fingers.
    for (float x = 31; x < 66; x += 10.5f) b.Round(R::Detail, x, 24, x + 5, 30, 2);
    b.Round(R::Handle, 25, 76, 73, 93, 3.5f);
    b.Round(R::Detail, 25, 80.5f, 73, 85, 1.2f);
    return b.Build();
}

// The splat's outline wobbles by fixed sines, so every graffiti shares one recognisable tag shape.
Polygon Splat(Point centre, float radius) {
    Polygon out;
    const int steps = 72;
    for (int i = 0; i < steps; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * i / steps;
        const float wobble =
            1 + 0.1f * std::sin(5 * angle) + 0.07f * std::sin(11 * angle + 1.3f) + (i % 9 == 4 ? 0.16f : 0.0f);
        out.push_back(
            {centre.x + radius * wobble * std::cos(angle), centre.y + radius * 0.86f * wobble * std::sin(angle)});
    }
    return out;
}

WeaponShape Graffity() {
    ShapeBuilder b(Type::Graffity);
    b.Add(R::Body, Splat({50, 42}, 33));
    // Each drip starts inside the splat and ends in a disc centred on its axis and slightly wider
    // than it, such as 35.75 between 33 and 38.5.
    b.Round(R::Body, 33, 56, 38.5f, 84, 2.6f).Disc(R::Body, 35.75f, 84, 3.6f);
    b.Round(R::Body, 55, 60, 59.5f, 77, 2.2f).Disc(R::Body, 57.25f, 77, 3);
    b.Round(R::Body, 70, 54, 73, 67, 1.5f).Disc(R::Body, 71.5f, 67, 2.2f);
    b.Line(R::Detail, {{24, 52}, {36, 31}, {47, 50}, {60, 28}, {70, 42}}, 6);
    b.Poly(R::Detail, {{64, 36}, {79, 36}, {73, 50}});
    b.Disc(R::Detail, 26, 26, 3).Disc(R::Detail, 78, 58, 2.4f);
    return b.Build();
}

WeaponShape Sticker() {
    ShapeBuilder b(Type::Sticker);
    b.Poly(R::Body, {{26, 8}, {74, 8}, {92, 26}, {92, 72}, {72, 92}, {26, 92}, {8, 74}, {8, 26}});
    b.Round(R::Detail, 15, 15, 85, 85, 14);
    // The folded corner shares the edge from (72, 92) to (92, 72) with the card's outline, so both
    // must move together. Its third point lies inside the card.
    b.Poly(R::Guard, {{72, 92}, {92, 72}, {80, 80}});
    return b.Build();
}

WeaponShape Charm() {
    ShapeBuilder b(Type::Charm);
    // The links stack down the axis x = 50 and end at y 13.5, 20.7 and 27.7, just above the cap at
    // 28; the cap in turn overlaps the disc, whose top is at 35.
    b.Ring(R::Detail, 50, 8, 5.5f, 3.2f).Ring(R::Detail, 50, 17.5f, 3.2f, 1.8f).Ring(R::Detail, 50, 24.5f, 3.2f, 1.8f);
    b.Round(R::Guard, 45, 28, 55, 36, 2);
    b.Disc(R::Body, 50, 63, 28);
    return b.Build();
}

}  // namespace

WeaponShape GearShape(Type type) {
    switch (type) {
        case Type::Gloves: return Gloves();
        case Type::Graffity: return Graffity();
        case Type::Sticker: return Sticker();
        case Type::Charm: return Charm();
        default: return RifleShape(Type::AKR);
    }
}

}  // namespace art
