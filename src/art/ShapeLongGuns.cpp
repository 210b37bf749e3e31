// Sniper rifles, shotguns and the machine gun: longer than the rifles, with scopes, tube magazines
// or a bipod as the shape that tells them apart.
#include "art/ShapeBuilder.h"
#include "art/ShapeFamilies.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;
using R = Region;

WeaponShape Awm() {
    ShapeBuilder b(Type::AWM);
    b.Holed(R::Stock,
            {{31, 41},
             {5, 43.5f},
             {2.5f, 45},
             {2.5f, 57},
             {5, 58},
             {16, 55},
             {22, 52.5f},
             {25, 59.5f},
             {31.5f, 59.5f},
             {31, 50}},
            {{19.5f, 46}, {27.5f, 46}, {27.5f, 49}, {23.5f, 50.5f}});
    b.Poly(R::Stock, {{7, 43.4f}, {8.5f, 40.6f}, {21, 40.6f}, {22, 42.6f}});
    b.Box(R::Barrel, 79, 43, 94.5f, 45.4f).Round(R::Barrel, 94, 41.8f, 98.5f, 46.6f, 0.8f);
    b.Box(R::Body, 29, 40.5f, 62, 48.5f);
    b.Poly(R::Handguard, {{61, 42.4f}, {80, 42.4f}, {80, 46.4f}, {62, 48.5f}});
    b.Box(R::Detail, 38, 36.4f, 41, 40.5f).Box(R::Detail, 54, 36.4f, 57, 40.5f);
    b.Scope(27, 72, 34.4f, 2.3f);
    b.Line(R::Detail, {{36, 42}, {38.5f, 47}}, 1.3f).Disc(R::Detail, 38.8f, 47.6f, 1.6f);
    b.Box(R::Magazine, 40, 48.3f, 48.5f, 54.5f);
    b.Poly(R::Grip, {{23.5f, 52}, {30.5f, 50.5f}, {31.5f, 59.5f}, {25, 59.5f}});
    b.Arc(R::Detail, 34, 50, 4, 2.9f, 0, 180);
    b.Line(R::Detail, {{76, 47}, {64, 50.5f}}, 1.4f);
    return b.Build();
}

WeaponShape M40() {
    ShapeBuilder b(Type::M40);
    b.Box(R::Barrel, 74, 41.4f, 97, 43.2f);
    b.Poly(R::Stock, {{3, 44},
                      {6, 42.6f},
                      {24, 42.2f},
                      {28, 40.5f},
                      {76, 40.5f},
                      {78.5f, 42},
                      {78.5f, 44.6f},
                      {60, 46.5f},
                      {40, 47},
                      {34, 48},
                      {31, 55.5f},
                      {25, 55.5f},
                      {26.5f, 49},
                      {14, 52},
                      {5, 56.5f},
                      {3, 56}});
    b.Box(R::Grip, 2.2f, 43.6f, 4.2f, 56.4f);
    b.Box(R::Body, 30, 38.6f, 54, 41.6f);
    b.Box(R::Detail, 35, 35.6f, 38, 38.6f).Box(R::Detail, 48, 35.6f, 51, 38.6f);
    b.Scope(25, 66, 33.6f, 2);
    b.Line(R::Detail, {{32, 40}, {34, 44.5f}}, 1.2f).Disc(R::Detail, 34.3f, 45, 1.5f);
    b.Arc(R::Detail, 38, 47, 3.8f, 2.7f, 0, 180);
    b.Box(R::Magazine, 42, 46.6f, 50, 48.6f);
    return b.Build();
}

WeaponShape M110() {
    ShapeBuilder b(Type::M110);
    b.Poly(R::Stock, {{31, 39}, {5, 40.5f}, {2.5f, 42}, {2.5f, 55.5f}, {5.5f, 56.5f}, {12, 48}, {31, 47}});
    b.Poly(R::Stock, {{7, 40.5f}, {8, 37.6f}, {22, 37.6f}, {23, 39.8f}});
    b.Round(R::Barrel, 80, 40.4f, 98, 44.6f, 1.5f);
    b.Box(R::Handguard, 59, 38.2f, 81, 47);
    // The rail rises to y 36.7 and the scope's front bell comes down to 32.6 + 3.74 = 36.34, so
    // there is only about a third of a unit between them where they overlap in x.
    b.Rail(R::Sight, 59.5f, 80.5f, 38.2f, 1.5f);
    b.Poly(R::Body, {{29.5f, 38}, {60, 38}, {60, 45.5f}, {29.5f, 45.5f}});
    b.Poly(R::Body, {{30, 45}, {54, 45}, {53, 49.5f}, {45.5f, 49.5f}, {38, 50}, {31, 48}});
    b.Box(R::Detail, 37, 34.6f, 40, 38).Box(R::Detail, 50, 34.6f, 53, 38);
    b.Scope(30, 66, 32.6f, 2.2f);
    // The magazine leans forward by 0.8 while the grip below leans back by 3.8, which places their
    // bottoms at x 44.3 and 31.7.
    b.Slant(R::Magazine, 43.5f, 51, 49, 11, 0.8f);
    b.Slant(R::Grip, 35.5f, 41.5f, 49.5f, 12, -3.8f);
    b.Arc(R::Detail, 44.5f, 49.6f, 4, 2.9f, 0, 180);
    for (float x = 62; x < 79; x += 3.4f) b.Round(R::Detail, x, 41.5f, x + 2, 44, 0.7f);
    b.Line(R::Detail, {{78, 47}, {66, 51}}, 1.4f);
    return b.Build();
}

WeaponShape M60() {
    ShapeBuilder b(Type::M60);
    // The splayed bipod legs come first, and since a barrel or stock part follows, they stay a
    // separate Detail part ahead of the gun's body.
    b.Line(R::Detail, {{73, 46}, {66, 62}}, 1.6f).Line(R::Detail, {{74, 46}, {80, 62}}, 1.6f);
    b.Poly(R::Stock, {{25, 40}, {5, 41}, {2.5f, 42.5f}, {2.5f, 55}, {5.5f, 56}, {25, 48.5f}});
    b.Box(R::Barrel, 70, 41.2f, 93, 43.8f).Poly(R::Barrel, {{92, 40.4f}, {98, 39.6f}, {98, 45.4f}, {92, 44.6f}});
    b.Round(R::Handguard, 55, 38.6f, 72, 47.4f, 3);
    b.Poly(R::Body, {{23, 38.5f}, {26, 35.5f}, {52, 35.5f}, {54, 38}, {57, 38}, {57, 47.6f}, {23, 48.6f}});
    // From 180 to 360 degrees is the upper half, so the carrying handle arches up to y 33.4 with
    // its feet on the handguard.
    b.Arc(R::Sight, 64, 38.8f, 5.4f, 4, 180, 360);
    b.Poly(R::Sight, {{88, 41.2f}, {88.5f, 37.6f}, {90, 37.6f}, {90.5f, 41.2f}});
    b.Round(R::Magazine, 35, 47.2f, 49, 59, 1);
    b.Slant(R::Grip, 28.5f, 34.5f, 48.4f, 11.5f, -3.6f);
    b.Arc(R::Detail, 50, 48.2f, 3.4f, 2.4f, 0, 180);
    // Five slots, at x from 28 to 48; the last ends at 50.2, inside the receiver.
    for (float x = 28; x < 50; x += 5) b.Box(R::Detail, x, 39, x + 2.2f, 41);
    return b.Build();
}

WeaponShape Sm1014() {
    ShapeBuilder b(Type::SM1014);
    b.Poly(R::Stock, {{28, 40.5f}, {5, 42}, {3, 43.5f}, {3, 54}, {6, 55}, {22, 47.5f}, {28, 47.5f}});
    b.Box(R::Barrel, 57, 38.8f, 96, 41.6f);
    b.Round(R::Magazine, 57, 42.2f, 88, 45.6f, 1.6f);
    b.Box(R::Detail, 85.5f, 38.4f, 88.5f, 46);
    b.Poly(R::Body, {{26, 39}, {30, 37.6f}, {58, 37.6f}, {58, 46.8f}, {26, 47.4f}});
    b.Round(R::Handguard, 58, 41.6f, 77, 47.4f, 2);
    b.Holed(R::Sight, {{29, 37.8f}, {30, 33.5f}, {35, 33.5f}, {36, 37.8f}},
            {{31.2f, 37.2f}, {31.5f, 35}, {33.5f, 35}, {33.8f, 37.2f}});
    b.Poly(R::Sight, {{92, 38.9f}, {92.6f, 36.6f}, {94, 36.6f}, {94.6f, 38.9f}});
    b.Slant(R::Grip, 28, 34.5f, 46.5f, 11, -4);
    b.Arc(R::Detail, 39.5f, 47, 3.8f, 2.7f, 0, 180);
    for (float x = 61; x < 75; x += 2.5f) b.Box(R::Detail, x, 42.6f, x + 0.9f, 46.4f);
    return b.Build();
}

WeaponShape Spas() {
    ShapeBuilder b(Type::SPAS);
    b.Holed(R::Stock, {{28, 38.5f}, {6, 38.5f}, {2.5f, 40}, {2.5f, 52}, {5, 52}, {5, 44.5f}, {10, 43.5f}, {28, 43.5f}},
            {{9, 40.2f}, {25, 40.2f}, {25, 42}, {9, 42}});
    b.Poly(R::Stock, {{2.5f, 52}, {0.5f, 56}, {3, 56.5f}, {5, 52}});
    b.Box(R::Barrel, 56, 39, 95, 41.8f);
    b.Round(R::Magazine, 56, 42.4f, 90, 45.8f, 1.6f);
    b.Holed(R::Detail, {{60, 37.8f}, {86, 37.8f}, {86, 42}, {60, 42}},
            {{61, 38.6f}, {85, 38.6f}, {85, 41.2f}, {61, 41.2f}});
    for (float x = 63; x < 84; x += 4) b.Disc(R::Detail, x, 39.9f, 0.8f);
    b.Poly(R::Body, {{26, 38.2f}, {29, 36.8f}, {57, 36.8f}, {57, 47.2f}, {26, 47.6f}});
    b.Round(R::Handguard, 62, 41.4f, 80, 48.6f, 2.4f);
    for (float x = 64; x < 79; x += 2.2f) b.Box(R::Detail, x, 42.4f, x + 0.8f, 47.6f);
    b.Poly(R::Sight, {{92, 39}, {92.5f, 36.6f}, {94, 36.6f}, {94.5f, 39}});
    b.Slant(R::Grip, 27.5f, 34, 47, 11.5f, -4);
    b.Arc(R::Detail, 39, 47.4f, 3.8f, 2.7f, 0, 180);
    return b.Build();
}

}  // namespace

WeaponShape LongGunShape(Type type) {
    switch (type) {
        case Type::AWM: return Awm();
        case Type::M40: return M40();
        case Type::M110: return M110();
        case Type::M60: return M60();
        case Type::SM1014: return Sm1014();
        case Type::SPAS: return Spas();
        default: return RifleShape(Type::AKR);
    }
}

}  // namespace art
