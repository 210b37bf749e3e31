// Assault and battle rifles: stock left, muzzle right, the receiver around y 40 of the grid.
#include "art/ShapeBuilder.h"
#include "art/ShapeFamilies.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;
using R = Region;

// Hangs a half ring and a small trigger from (x, y). The trigger's tip is 3.2 down, short of the
// arc's 3.4 radius, so it stays inside the guard. Callers pass a y at about the receiver's
// underside, which leaves no gap above the ring.
void TriggerGroup(ShapeBuilder& b, float x, float y) {
    b.Arc(R::Detail, x, y, 4.6f, 3.4f, 0, 180);
    b.Poly(R::Detail, {{x - 0.8f, y}, {x + 0.6f, y}, {x - 0.4f, y + 3.2f}});
}

WeaponShape Akr() {
    ShapeBuilder b(Type::AKR);
    b.Poly(R::Stock, {{28, 39.5f}, {5, 44}, {3, 45.5f}, {3, 56.5f}, {6, 57.5f}, {28, 48.5f}});
    b.Box(R::Barrel, 74, 41.6f, 92, 44.2f)
        .Box(R::Barrel, 74, 36.2f, 78, 41.6f)
        .Round(R::Barrel, 91, 40.6f, 97.5f, 45.2f, 0.8f);
    b.Round(R::Handguard, 57, 35.6f, 75.5f, 38.6f, 1.4f);
    b.Poly(R::Handguard, {{58, 39}, {73, 39.2f}, {75.5f, 40.8f}, {75.5f, 45.8f}, {73, 47.5f}, {58, 47.8f}});
    b.Poly(R::Body, {{26, 39}, {29, 37.2f}, {58.5f, 37.2f}, {59.5f, 38.5f}, {59.5f, 48}, {26, 48.5f}});
    b.Poly(R::Sight, {{52, 37.2f}, {53, 35}, {57.5f, 35}, {58.5f, 37.2f}});
    b.Poly(R::Sight, {{86.5f, 41.6f}, {87, 36.6f}, {88.6f, 36.6f}, {89, 41.6f}});
    b.CurvedMag(R::Magazine, 44.5f, 51.5f, 47.5f, 18, 6);
    b.Slant(R::Grip, 32, 38.5f, 48, 12, -4.5f);
    TriggerGroup(b, 41.5f, 48.2f);
    b.Box(R::Detail, 30, 41.2f, 50, 42);
    return b.Build();
}

WeaponShape Akr12() {
    ShapeBuilder b(Type::AKR12);
    // The second list is the opening cut out of the first, which leaves the stock as a frame.
    b.Holed(R::Stock, {{27, 39.5f}, {7, 39.5f}, {4, 41}, {4, 55}, {7, 56}, {14, 47.5f}, {27, 47.5f}},
            {{10, 42.5f}, {21, 42.5f}, {21, 45}, {12, 45}, {9.5f, 49}});
    b.Box(R::Barrel, 77, 41.6f, 90, 44.2f).Round(R::Barrel, 89, 39.8f, 98, 46, 1.2f);
    b.Poly(R::Handguard, {{58, 37.8f}, {77, 37.8f}, {78.5f, 39.5f}, {78.5f, 46}, {77, 47.8f}, {58, 47.8f}});
    b.Rail(R::Sight, 58, 77, 37.8f, 1.6f);
    b.Poly(R::Body, {{25, 38.5f}, {28, 37}, {59.5f, 37}, {59.5f, 48}, {25, 48.5f}});
    // A rail rises from the given y by its last argument: 37 less 1.8 is 35.2, and the sight below
    // takes 35.2 as its base. Change one and the other has to follow.
    b.Rail(R::Sight, 33, 59, 37, 1.8f);
    b.Poly(R::Sight, {{44, 35.2f}, {45, 30.5f}, {53, 30.5f}, {54, 35.2f}});
    b.Round(R::Sight, 45.2f, 31.4f, 52, 33.6f, 0.8f);
    b.CurvedMag(R::Magazine, 44.5f, 51.5f, 47.5f, 17, 5);
    b.Slant(R::Grip, 31.5f, 38.5f, 48, 12.5f, -4.5f);
    TriggerGroup(b, 41.5f, 48.2f);
    // Gives four slots, at 62, 65.5, 69 and 72.5. The last ends at 74.5, inside the handguard.
    for (float x = 62; x < 76; x += 3.5f) b.Round(R::Detail, x, 41.5f, x + 2, 44, 0.8f);
    return b.Build();
}

// The AR family shares its lower half: telescopic stock, grip, straight magazine.
void ArLower(ShapeBuilder& b, bool fixedStock) {
    if (fixedStock) {
        b.Poly(R::Stock, {{31, 39}, {5, 41}, {2.5f, 42.5f}, {2.5f, 55.5f}, {5.5f, 56.5f}, {31, 47}});
    } else {
        b.Box(R::Stock, 16, 40.6f, 31, 44.6f);
        b.Poly(R::Stock, {{20, 39}, {7, 39.6f}, {3.5f, 41.5f}, {3.5f, 55}, {6.5f, 56}, {11, 48.5f}, {20, 46.5f}});
    }
    b.Poly(R::Body, {{30, 45}, {54, 45}, {53, 49.5f}, {45.5f, 49.5f}, {38, 50}, {31, 48}});
    b.CurvedMag(R::Magazine, 43.5f, 50.5f, 49, 15.5f, 2);
    b.Slant(R::Grip, 35.5f, 41.5f, 49.5f, 12, -3.8f);
    b.Poly(
        R::Detail,
        {{40.5f, 49.5f}, {41.5f, 49.5f}, {41.5f, 52}, {49, 52}, {49, 49.5f}, {50, 49.5f}, {50, 53.2f}, {40.5f, 53.2f}});
    b.Poly(R::Detail, {{44, 49.5f}, {45.2f, 49.5f}, {44.4f, 51.8f}});
}

// Draws only what lies above the shared lower half: barrel, handguard, sights and upper receiver.
// ArLower then adds the rest in the same grid coordinates, so the receiver here can't be shifted
// by itself.
WeaponShape M4() {
    ShapeBuilder b(Type::M4);
    b.Box(R::Barrel, 76, 41.6f, 92, 43.6f).Round(R::Barrel, 91, 40.4f, 97, 44.8f, 0.6f);
    b.Round(R::Handguard, 59, 38.6f, 77, 47, 2.5f);
    b.Poly(R::Sight, {{75.5f, 41}, {77, 32.5f}, {78.6f, 32.5f}, {80.5f, 41}});
    b.Poly(R::Body, {{29.5f, 38}, {60, 38}, {60, 45.5f}, {29.5f, 45.5f}});
    b.Rail(R::Sight, 31, 59, 38, 1.8f);
    b.Poly(R::Sight, {{33, 36.2f}, {34, 32.5f}, {37, 32.5f}, {38, 36.2f}});
    ArLower(b, false);
    // Each bar is 0.9 wide and starts before 75, so it ends short of the handguard's right edge at
    // 77.
    for (float x = 62; x < 75; x += 2.6f) b.Box(R::Detail, x, 40, x + 0.9f, 45.6f);
    return b.Build();
}

WeaponShape M4a1() {
    ShapeBuilder b(Type::M4A1);
    // One thick rounded tube takes the place of the thin barrel and separate muzzle piece used for
    // the M4.
    b.Round(R::Barrel, 74, 39.6f, 98, 44.6f, 2.4f);
    b.Box(R::Handguard, 59, 38.2f, 75, 47);
    b.Rail(R::Sight, 59.5f, 74.5f, 38.2f, 1.6f);
    b.Poly(R::Body, {{29.5f, 38}, {60, 38}, {60, 45.5f}, {29.5f, 45.5f}});
    b.Rail(R::Sight, 31, 59, 38, 1.8f);
    b.Poly(R::Sight, {{36, 36.2f}, {37, 32.5f}, {39.5f, 32.5f}, {40.5f, 36.2f}});
    b.Poly(R::Sight, {{68, 36.6f}, {69, 33.2f}, {71, 33.2f}, {72, 36.6f}});
    ArLower(b, false);
    // Five bands, the last from 94 to 95. They share the tube's top and bottom, 39.6 and 44.6, so
    // they mark it without widening the outline.
    for (float x = 78; x < 96; x += 4) b.Box(R::Detail, x, 39.6f, x + 1, 44.6f);
    return b.Build();
}

WeaponShape M16() {
    ShapeBuilder b(Type::M16);
    b.Box(R::Barrel, 80, 41.6f, 94, 43.5f).Round(R::Barrel, 93, 40.4f, 98, 44.8f, 0.6f);
    b.Poly(R::Handguard, {{59, 38.4f}, {80, 39.6f}, {81.5f, 41}, {81.5f, 44.5f}, {80, 46}, {59, 47.2f}});
    b.Poly(R::Sight, {{78.5f, 41}, {80, 32.5f}, {81.6f, 32.5f}, {83.5f, 41}});
    b.Poly(R::Body, {{29.5f, 38}, {60, 38}, {60, 45.5f}, {29.5f, 45.5f}});
    b.Poly(R::Sight,
           {{32, 38}, {33.5f, 32}, {55.5f, 32}, {57.5f, 38}, {53.5f, 38}, {52.5f, 34.8f}, {38, 34.8f}, {37, 38}});
    ArLower(b, true);
    for (float x = 62; x < 79; x += 2.4f) b.Box(R::Detail, x, 40.2f, x + 0.8f, 45.4f);
    return b.Build();
}

// The magazine sits behind the grip, at x 22 to 30 against 47 to 53, so the body runs back almost
// to the butt and the guard is a shape of its own instead of TriggerGroup.
WeaponShape Famas() {
    ShapeBuilder b(Type::Famas);
    b.Box(R::Barrel, 68, 42.6f, 90, 45).Round(R::Barrel, 89, 41.4f, 95, 46.2f, 0.8f);
    b.Round(R::Stock, 3, 38.5f, 12, 53.5f, 2);
    b.Poly(R::Body, {{10, 41}, {13, 38.5f}, {62, 38.5f}, {68, 41}, {71, 46}, {62, 50}, {40, 51}, {10, 51}});
    // Hole and outer contour share the base line y 38.6, just below the body's top at 38.5, so the
    // handle's feet join the body and the gap between them reaches down to it.
    b.Holed(R::Sight, {{14, 38.6f}, {19, 30}, {62, 30}, {66, 38.6f}},
            {{22, 38.6f}, {24, 33.5f}, {57, 33.5f}, {60, 38.6f}});
    b.Box(R::Magazine, 22, 50.5f, 30, 64);
    b.Slant(R::Grip, 47, 53, 50.5f, 11, -3);
    b.Holed(R::Detail, {{40, 50.5f}, {55, 50.5f}, {56.5f, 57}, {51, 59}, {41, 58.5f}},
            {{43.5f, 51.5f}, {47, 51.5f}, {47, 56.5f}, {42.5f, 56.5f}});
    b.Box(R::Detail, 30, 44, 60, 45);
    return b.Build();
}

// The magazine is a straight slanted block, not a curved one. The rounded sight ends at 36.6,
// exactly the top edge of the body, so the two must move together.
WeaponShape FnFal() {
    ShapeBuilder b(Type::FnFal);
    b.Poly(R::Stock, {{29, 39.5f}, {5, 42}, {2.5f, 43.5f}, {2.5f, 55}, {5.5f, 56}, {29, 48}});
    b.Box(R::Barrel, 76, 41.6f, 93, 43.8f).Round(R::Barrel, 92, 40.6f, 98.5f, 44.8f, 0.6f);
    b.Poly(R::Sight, {{84, 41.6f}, {85, 36.5f}, {86.6f, 36.5f}, {87.5f, 41.6f}});
    b.Poly(R::Handguard, {{60, 39}, {76, 39.6f}, {77.5f, 41}, {77.5f, 45}, {76, 46.5f}, {60, 47.5f}});
    b.Poly(R::Body, {{27, 38.6f}, {30, 36.6f}, {61, 36.6f}, {61, 48}, {27, 48.5f}});
    b.Round(R::Sight, 38, 33.5f, 50, 36.6f, 1);
    b.Slant(R::Magazine, 44, 52.5f, 48, 17, 2.5f);
    b.Slant(R::Grip, 32, 38.5f, 48, 12, -4.5f);
    TriggerGroup(b, 41, 48.3f);
    for (float x = 63; x < 75; x += 3) b.Round(R::Detail, x, 41.2f, x + 1.6f, 45, 0.6f);
    return b.Build();
}

WeaponShape G22() {
    ShapeBuilder b(Type::G22);
    b.Holed(R::Stock, {{27, 39}, {6, 39}, {3.5f, 40.5f}, {3.5f, 54}, {6.5f, 55}, {27, 47}},
            {{9, 42}, {22, 42}, {22, 44.5f}, {9, 50.5f}});
    b.Box(R::Barrel, 78, 41.6f, 91, 44).Round(R::Barrel, 90, 40.4f, 97, 45.2f, 1);
    b.Poly(R::Handguard, {{58, 38.5f}, {78, 38.5f}, {80, 40.5f}, {80, 46}, {78, 48}, {58, 48}});
    b.Poly(R::Body, {{25, 39}, {28, 37.5f}, {59, 37.5f}, {59, 48}, {25, 48.5f}});
    b.Holed(R::Sight, {{30, 37.6f}, {33, 29.5f}, {58, 29.5f}, {60, 37.6f}},
            {{36, 37.6f}, {37.5f, 33.5f}, {51, 33.5f}, {52, 37.6f}});
    b.CurvedMag(R::Magazine, 43.5f, 51, 47.5f, 16.5f, 4);
    b.Slant(R::Grip, 31.5f, 38, 48, 12, -4);
    TriggerGroup(b, 41, 48.2f);
    // The centre is x + 1 and the radius 1, so x is each disc's left edge. Six fit, and the last
    // spans 77 to 79, inside the handguard's 80.
    for (float x = 61; x < 78; x += 3.2f) b.Disc(R::Detail, x + 1, 43.5f, 1);
    return b.Build();
}

// There is no handguard part: the body itself runs forward to x 78. The skin painter leaves body
// areas as plain pattern, so the pattern continues unbroken to the front, and the Detail panel
// from 60 to 75 marks the fore-end instead.
WeaponShape FabM() {
    ShapeBuilder b(Type::FabM);
    b.Poly(R::Stock, {{26, 39}, {7, 38.5f}, {4, 40}, {4, 54.5f}, {7, 55.5f}, {12, 47.5f}, {19, 46.5f}, {26, 46.5f}});
    b.Poly(R::Stock, {{8, 38.6f}, {9.5f, 36.2f}, {20, 36.2f}, {21, 38.6f}});
    b.Box(R::Barrel, 76, 41.6f, 90, 43.8f).Poly(R::Barrel, {{89, 40.4f}, {97.5f, 40.9f}, {97.5f, 44.5f}, {89, 45}});
    b.Poly(R::Body, {{24, 38.5f}, {26, 36.5f}, {77, 36.5f}, {78, 38}, {78, 46.5f}, {58, 47}, {24, 47.5f}});
    b.Rail(R::Sight, 27, 76, 36.5f, 1.7f);
    b.Round(R::Sight, 36, 29.5f, 45.5f, 34.8f, 1.2f);
    // The mount overlaps both neighbours: the optic above ends at 34.8, which is also the rail's
    // top (36.5 less 1.7).
    b.Box(R::Sight, 37.5f, 34.5f, 44, 36);
    b.Slant(R::Magazine, 44, 51.5f, 47, 15.5f, 1.2f);
    b.Slant(R::Grip, 31, 37.5f, 47, 12.5f, -4.2f);
    TriggerGroup(b, 40.5f, 47.2f);
    b.Poly(R::Detail, {{60, 39}, {75, 39}, {75, 44}, {60, 44}});
    return b.Build();
}

}  // namespace

WeaponShape RifleShape(Type type) {
    switch (type) {
        case Type::AKR12: return Akr12();
        case Type::M4: return M4();
        case Type::M4A1: return M4a1();
        case Type::M16: return M16();
        case Type::Famas: return Famas();
        case Type::FnFal: return FnFal();
        case Type::G22: return G22();
        case Type::FabM: return FabM();
        default: return Akr();
    }
}

}  // namespace art
