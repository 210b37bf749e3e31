// Pistols: slide on top (body), frame below it, the grip raked back. Drawn larger in the grid than
// the rifles because they fill their icon the same way.
#include "art/ShapeBuilder.h"
#include "art/ShapeFamilies.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;
using R = Region;

void Serrations(ShapeBuilder& b, float x0, float x1, float y0, float y1) {
    // The test looks at a bar's left side only, so the last one can pass x1 by up to a unit: from
    // 24 to 34 there are five bars and the fifth ends at 34.6.
    for (float x = x0; x < x1; x += 2.4f) b.Box(R::Detail, x, y0, x + 1, y1);
}

void LoopGuard(ShapeBuilder& b, float x0, float x1, float y, float depth) {
    b.Holed(R::Detail,
            {{x0, y},
             {x1, y},
             {x1, y + depth * 0.35f},
             {x1 - 3, y + depth},
             {x0 + 1, y + depth},
             {x0 - 1.5f, y + depth * 0.4f}},
            {{x0 + 1.8f, y + 0.6f},
             {x1 - 1.6f, y + 0.6f},
             {x1 - 1.6f, y + depth * 0.35f},
             {x1 - 4, y + depth - 1.6f},
             {x0 + 2, y + depth - 1.6f},
             {x0 + 0.6f, y + depth * 0.4f}});
    b.Poly(R::Detail, {{x0 + 3.5f, y + 0.4f}, {x0 + 5, y + 0.4f}, {x0 + 4, y + depth * 0.55f}});
}

WeaponShape Deagle() {
    ShapeBuilder b(Type::Deagle);
    // The barrel runs from inside the slide to x 88, two units past the slide's front at 86, so
    // just the muzzle shows.
    b.Box(R::Barrel, 84, 31.5f, 88, 38.5f);
    b.Poly(R::Body, {{18, 30}, {83, 30}, {86, 31.5f}, {86, 41.5f}, {18, 41.5f}});
    b.Poly(R::Sight, {{20, 30.2f}, {21, 27.2f}, {26, 27.2f}, {27, 30.2f}});
    b.Poly(R::Sight, {{78, 30.2f}, {79, 27.8f}, {82, 27.8f}, {83, 30.2f}});
    b.Poly(R::Frame, {{19, 41}, {80, 41}, {80, 46.5f}, {52, 46.5f}, {48, 47.5f}, {30, 47.5f}, {19, 45.5f}});
    b.Poly(R::Grip, {{19, 45}, {38, 46}, {31, 78}, {29, 80}, {13, 80}, {11, 77.5f}});
    LoopGuard(b, 40, 57, 46.3f, 11);
    // The hammer lies mostly behind the slide, which begins at x 18, and overlaps it by up to one
    // unit to stay attached.
    b.Poly(R::Detail, {{13.5f, 32}, {18.5f, 31}, {19, 37.5f}, {15, 38}});
    Serrations(b, 22, 35, 32.5f, 39.5f);
    b.Disc(R::Detail, 24, 44, 1.4f);
    return b.Build();
}

WeaponShape FiveSeven() {
    ShapeBuilder b(Type::FiveSeven);
    b.Box(R::Barrel, 84, 36, 88, 40.5f);
    b.Poly(R::Body, {{18, 33}, {82, 33}, {86, 35}, {86, 41.5f}, {18, 41.5f}});
    b.Poly(R::Sight, {{20, 33.2f}, {21, 30.5f}, {25, 30.5f}, {26, 33.2f}});
    b.Poly(R::Sight, {{79, 33.2f}, {80, 31.2f}, {82, 31.2f}, {83, 33.2f}});
    b.Poly(R::Frame, {{19, 41}, {84, 41}, {84, 45}, {58, 45}, {56, 47}, {30, 47}, {19, 45}});
    b.Rail(R::Frame, 64, 83, 47, 1.5f);
    b.Poly(R::Grip, {{19, 44.5f}, {35, 46}, {27.5f, 82}, {25.5f, 84}, {13, 84}, {11.5f, 81}});
    b.Holed(R::Detail, {{37, 46}, {58, 46}, {58, 57}, {39, 57}, {36, 50}},
            {{39.5f, 47}, {56.3f, 47}, {56.3f, 55.4f}, {40.2f, 55.4f}, {38.4f, 50}});
    b.Poly(R::Detail, {{42, 46.8f}, {43.5f, 46.8f}, {42.6f, 52}});
    Serrations(b, 22, 33, 35, 40);
    return b.Build();
}

WeaponShape P350() {
    ShapeBuilder b(Type::P350);
    b.Box(R::Barrel, 80, 33.5f, 84, 39.5f);
    b.Round(R::Body, 20, 31, 82, 42, 3);
    b.Poly(R::Sight, {{22, 31.2f}, {23, 28.4f}, {27.5f, 28.4f}, {28.5f, 31.2f}});
    b.Poly(R::Sight, {{76, 31.2f}, {77, 29}, {79.5f, 29}, {80.5f, 31.2f}});
    b.Poly(R::Frame, {{20, 41.5f}, {80, 41.5f}, {80, 47}, {57, 47}, {53, 48.5f}, {32, 48.5f}, {20, 46.5f}});
    b.Poly(R::Grip, {{20, 46}, {39, 47.5f}, {33, 77}, {31, 79}, {16.5f, 79}, {14.5f, 76}});
    LoopGuard(b, 41, 58, 47.3f, 10.5f);
    b.Poly(R::Detail, {{15, 33}, {20, 32.5f}, {20.5f, 38}, {16.5f, 38.5f}});
    Serrations(b, 24, 34, 33.5f, 40);
    b.Round(R::Detail, 36, 42.8f, 44, 44.8f, 1);
    return b.Build();
}

WeaponShape Usp() {
    ShapeBuilder b(Type::USP);
    // The suppressor starts at x 66, one unit inside the slide's front, and takes the grid's right
    // third. That is why this slide begins at 12, further left than the other pistols here.
    b.Round(R::Barrel, 66, 32, 99, 41.5f, 3.6f);
    // Five bands, at x from 72 to 96, kept just inside the suppressor's top and bottom edges.
    for (float x = 72; x < 97; x += 6) b.Box(R::Detail, x, 32.2f, x + 1, 41.3f);
    b.Poly(R::Body, {{12, 32}, {64, 32}, {67, 34}, {67, 42}, {12, 42}});
    b.Poly(R::Sight, {{14, 32.2f}, {15, 29}, {20, 29}, {21, 32.2f}});
    b.Poly(R::Frame, {{13, 41.5f}, {64, 41.5f}, {64, 47}, {46, 47}, {42, 48.5f}, {25, 48.5f}, {13, 46.5f}});
    b.Poly(R::Grip, {{13, 46}, {31, 47.5f}, {25, 76}, {23, 78}, {9, 78}, {7, 75}});
    LoopGuard(b, 33.5f, 49.5f, 47.3f, 10);
    b.Poly(R::Detail, {{8.5f, 33.5f}, {12.5f, 33}, {13, 38.5f}, {9.5f, 39}});
    Serrations(b, 16, 26, 34, 40);
    return b.Build();
}

WeaponShape Tec9() {
    ShapeBuilder b(Type::Tec9);
    b.Round(R::Barrel, 66, 35.5f, 92, 43, 1.8f);
    for (float x = 70; x < 89; x += 4.2f) b.Round(R::Detail, x, 37.4f, x + 2.4f, 41.2f, 1.1f);
    b.Poly(R::Body, {{20, 35}, {24, 32.5f}, {68, 32.5f}, {68, 45}, {20, 45}});
    b.Disc(R::Detail, 30, 31.8f, 2.2f);
    b.Poly(R::Sight, {{62, 32.6f}, {63, 30.2f}, {66, 30.2f}, {67, 32.6f}});
    // The magazine stands in front of the trigger guard instead of in the grip. The guard spans
    // 34.5 to 51, which leaves it between the grip's front at 34 and the magazine's back at 53.
    b.Slant(R::Magazine, 53, 61.5f, 44.5f, 34, 2.5f);
    b.Slant(R::Grip, 21, 34, 44.5f, 27, -5.5f);
    LoopGuard(b, 36, 51, 44.6f, 9.5f);
    return b.Build();
}

// One pistol of the pair, drawn in the grid like the others.
WeaponShape Beretta() {
    ShapeBuilder b(Type::Berettas);
    b.Box(R::Barrel, 60, 31.2f, 84, 35);
    // The outline dips to y 34.5 between x 61 and 70 to open the slide's top; the barrel, from
    // 31.2 to 35, shows in that cut and overlaps its floor by half a unit.
    b.Poly(R::Body, {{16, 30}, {60, 30}, {61, 34.5f}, {70, 34.5f}, {72, 30}, {84, 30}, {86, 32}, {86, 41}, {16, 41}});
    b.Poly(R::Sight, {{18, 30.2f}, {19, 27.5f}, {23, 27.5f}, {24, 30.2f}});
    b.Poly(R::Frame, {{17, 40.5f}, {82, 40.5f}, {82, 45.5f}, {52, 45.5f}, {48, 47}, {29, 47}, {17, 45}});
    b.Poly(R::Grip, {{17, 44.5f}, {36, 46}, {29.5f, 76}, {27.5f, 78}, {12.5f, 78}, {10.5f, 75}});
    LoopGuard(b, 38, 56, 45.8f, 10.5f);
    b.Poly(R::Detail, {{12, 32}, {16.5f, 31.5f}, {17, 37}, {13, 37.5f}});
    Serrations(b, 20, 30, 32, 39);
    return b.Build();
}

WeaponShape Berettas() {
    const WeaponShape one = Beretta();
    ShapeBuilder b(Type::Berettas);
    // Scaling comes before the offset, so the slide's front at x 86 lands at 67.08 + 20 = 87.08,
    // and the grip's bottom at y 78 lands at 64.84.
    b.Append(one, Affine::Scale(0.78f, 0.78f).Then(Affine::Translate(20, 4)));
    // The second copy sits 18 further left and 26 lower, with its grip ending at y 90.84. The
    // first copy ends in Detail and this one starts with Barrel, so no part of the two merges.
    b.Append(one, Affine::Scale(0.78f, 0.78f).Then(Affine::Translate(2, 30)));
    return b.Build();
}

}  // namespace

WeaponShape PistolShape(Type type) {
    switch (type) {
        case Type::Deagle: return Deagle();
        case Type::FiveSeven: return FiveSeven();
        case Type::P350: return P350();
        case Type::USP: return Usp();
        case Type::Tec9: return Tec9();
        case Type::Berettas: return Berettas();
        default: return RifleShape(Type::AKR);
    }
}

}  // namespace art
