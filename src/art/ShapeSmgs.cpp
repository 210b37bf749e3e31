// Submachine guns: short and boxy, each with the one feature a player knows it by (the MP5's curved
// magazine and drum sight, the P90's top magazine, the MAC10's grip magazine).
#include "art/ShapeBuilder.h"
#include "art/ShapeFamilies.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;
using R = Region;

// The stock is two parallel bars that start inside the body, at x 30 against its 27, and end in a
// rounded butt. Grip and trigger housing are one polygon, with the guard arc hung beneath it.
WeaponShape Mp5() {
    ShapeBuilder b(Type::MP5);
    b.Box(R::Stock, 10, 39.2f, 30, 41).Box(R::Stock, 10, 44, 30, 45.8f).Round(R::Stock, 5.5f, 37, 11, 53, 1.6f);
    b.Box(R::Barrel, 78, 41, 88, 43.8f).Box(R::Barrel, 84, 40.2f, 86.5f, 44.6f);
    b.Poly(R::Handguard, {{61, 38.8f}, {78, 39.6f}, {80, 41.2f}, {80, 45}, {77.5f, 47.6f}, {61, 48.6f}});
    b.Round(R::Body, 27, 37.5f, 64, 46.5f, 3);
    b.Box(R::Detail, 62, 36.6f, 73, 38.4f);
    b.Round(R::Sight, 30.5f, 33, 37, 37.8f, 1.6f);
    // The post begins at 37.4, where the ring's opening ends (35.6 plus 1.8), so it supports the
    // ring without showing inside it. Its foot at 40 is sunk into the handguard.
    b.Ring(R::Sight, 74.5f, 35.6f, 3, 1.8f).Box(R::Sight, 73.5f, 37.4f, 75.5f, 40);
    b.CurvedMag(R::Magazine, 52, 57.5f, 46, 17, 6);
    b.Poly(R::Grip, {{29, 46}, {47, 46}, {47, 49.5f}, {42.5f, 49.5f}, {39.5f, 62}, {33, 62}, {34, 53}, {29, 50.5f}});
    b.Arc(R::Detail, 43.5f, 49.2f, 3.4f, 2.4f, 0, 180);
    return b.Build();
}

WeaponShape Mp7() {
    ShapeBuilder b(Type::MP7);
    b.Box(R::Stock, 20, 38.5f, 30, 40.5f).Box(R::Stock, 20, 43, 30, 45).Round(R::Stock, 16.5f, 36.5f, 21, 49, 1.5f);
    b.Box(R::Barrel, 65, 40, 78, 43).Round(R::Barrel, 77, 39.2f, 83, 43.8f, 0.8f);
    b.Poly(R::Body, {{28, 36}, {62, 36}, {67, 39}, {67, 46}, {52, 47.5f}, {28, 47.5f}});
    b.Rail(R::Sight, 30, 64, 36, 1.7f);
    b.Round(R::Sight, 40, 28.5f, 50.5f, 33.6f, 1.3f).Box(R::Sight, 42, 33.4f, 48.5f, 34.6f);
    b.Slant(R::Grip, 33, 41.5f, 47, 17, -2.5f);
    // Continues the grip as a protruding magazine. The grip starts at 47, is 17 long and shifts by
    // -2.5, so it ends at y 64 between x 30.5 and 39; the magazine starts at 63.6, slightly
    // narrower. A change to the grip's length or slant has to be carried over here.
    b.Slant(R::Magazine, 31, 38.8f, 63.6f, 10, -0.5f);
    b.Slant(R::Grip, 56, 61, 47, 10, 1.8f);
    b.Arc(R::Detail, 46, 47.4f, 3.6f, 2.6f, 0, 180);
    return b.Build();
}

WeaponShape P90() {
    ShapeBuilder b(Type::P90);
    b.Box(R::Barrel, 78, 41, 87, 43.6f).Round(R::Barrel, 86, 40, 92, 44.6f, 0.8f);
    b.Holed(R::Body,
            {{5, 44},
             {7, 38.5f},
             {13, 35.5f},
             {30, 35},
             {72, 35.5f},
             {77, 38},
             {80, 42},
             {78.5f, 47},
             {71, 49.5f},
             {64, 58},
             {56, 60},
             {50, 57.5f},
             {46, 51},
             {38, 51},
             {31, 57},
             {21, 59},
             {11, 57},
             {5.5f, 51}},
            {{52.5f, 47}, {59, 46.5f}, {62, 49.5f}, {57, 55}, {52.5f, 52.5f}});
    b.Round(R::Magazine, 18, 30.6f, 73, 35.8f, 1.6f);
    b.Round(R::Sight, 56, 25.5f, 68, 31, 1.6f);
    b.Poly(R::Grip, {{24, 50}, {37, 50.5f}, {31, 57}, {22, 58.6f}});
    b.Box(R::Detail, 20, 40, 60, 41.4f);
    return b.Build();
}

WeaponShape Ump45() {
    ShapeBuilder b(Type::UMP45);
    b.Holed(R::Stock, {{28, 39}, {8, 39}, {5, 40.5f}, {5, 53}, {8, 54}, {13, 45}, {28, 45}},
            {{11.5f, 41.4f}, {24, 41.4f}, {24, 43.2f}, {12.5f, 43.2f}, {10, 47.5f}});
    b.Box(R::Barrel, 69, 40, 80, 43).Round(R::Barrel, 79, 39.2f, 84, 43.8f, 0.6f);
    b.Poly(R::Body, {{26, 37}, {67, 37}, {70, 39.5f}, {70, 46}, {66, 48.5f}, {26, 48.5f}});
    b.Rail(R::Sight, 30, 66, 37, 1.7f);
    b.Slant(R::Magazine, 50, 57.5f, 48, 17, 1.8f);
    // Grip and trigger guard are one contour, with the finger opening as its hole.
    b.Holed(R::Grip, {{31, 48}, {48, 48}, {47, 55}, {38.5f, 55}, {37, 60.5f}, {30.5f, 60.5f}, {32.5f, 52}},
            {{38.5f, 49.2f}, {45.6f, 49.2f}, {45, 53.6f}, {38.8f, 53.6f}});
    // Three bars, at 58, 61 and 64; the next would start at 67, which the test excludes.
    for (float x = 58; x < 67; x += 3) b.Box(R::Detail, x, 40.5f, x + 1.3f, 45);
    return b.Build();
}

WeaponShape Mac10() {
    ShapeBuilder b(Type::MAC10);
    // Two bent strokes 1.5 wide form a wire stock. Both start at x 31, inside the body that begins
    // at 29.
    b.Line(R::Stock, {{31, 39}, {11, 39}, {8.5f, 41.5f}, {8.5f, 50}, {11, 51.5f}}, 1.5f);
    b.Line(R::Stock, {{31, 46}, {15, 46}, {10.5f, 50.5f}}, 1.5f);
    b.Box(R::Barrel, 69, 39, 80, 43);
    // Four rings that stand 0.4 above and below the barrel, so they do show in the outline.
    for (float x = 72; x < 80; x += 2) b.Box(R::Detail, x, 38.6f, x + 0.8f, 43.4f);
    b.Round(R::Body, 29, 35.5f, 70, 48.5f, 1.6f);
    b.Disc(R::Detail, 56, 34.6f, 2);
    b.Poly(R::Sight, {{31, 35.6f}, {32, 33}, {35, 33}, {36, 35.6f}});
    b.Slant(R::Grip, 33.5f, 43, 48, 18, -2);
    // Fits the grip's lower end like the MP7's: 48 plus 18 puts that end at 66, and the magazine
    // starts at 65.8.
    b.Slant(R::Magazine, 32.5f, 40.2f, 65.8f, 10, -0.4f);
    b.Arc(R::Detail, 48.5f, 48.2f, 4, 2.9f, 0, 180);
    b.Ring(R::Detail, 66, 50.5f, 2.4f, 1.3f);
    return b.Build();
}

}  // namespace

WeaponShape SmgShape(Type type) {
    switch (type) {
        case Type::MP7: return Mp7();
        case Type::P90: return P90();
        case Type::UMP45: return Ump45();
        case Type::MAC10: return Mac10();
        default: return Mp5();
    }
}

}  // namespace art
