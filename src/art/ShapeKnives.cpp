// Knives: handle left, tip right, the blade's spine on top. Each keeps the feature a player knows it
// by: the butterfly's split handle, the karambit's ring and claw, the bayonet's saw back.
#include "art/ShapeBuilder.h"
#include "art/ShapeFamilies.h"

namespace art {

namespace {

using Type = mainDBTypes::Type;
using R = Region;

// Spine and edge curves joined into one blade outline.
Polygon Blade(std::vector<Point> spine, std::vector<Point> edge) {
    // The spine runs from handle to tip and the edge must run back from tip to handle. Two curves
    // in the same direction would make the outline cross itself.
    Polygon out(spine.begin(), spine.end());
    out.insert(out.end(), edge.begin(), edge.end());
    return out;
}

void Teeth(ShapeBuilder& b, Region region, float x0, float x1, float y, float height, float pitch = 2.4f) {
    for (float x = x0; x + pitch <= x1; x += pitch)
        b.Poly(region, {{x, y + 0.4f}, {x + pitch * 0.5f, y - height}, {x + pitch, y + 0.4f}});
}

WeaponShape Butterfly() {
    ShapeBuilder b(Type::Butterfly);
    b.Poly(R::Blade, {{44, 46.5f}, {78, 45.5f}, {90, 47}, {97, 49.5f}, {86, 53.5f}, {58, 53.8f}, {44, 53.4f}});
    b.Round(R::Handle, 5, 43.2f, 48, 48.2f, 1.6f).Round(R::Handle, 5, 51.8f, 48, 56.8f, 1.6f);
    b.Poly(R::Guard, {{1.5f, 47}, {6, 47}, {6, 53}, {1.5f, 53}});
    for (float x = 10; x < 42; x += 5)
        b.Round(R::Detail, x, 44.8f, x + 3, 46.6f, 0.9f).Round(R::Detail, x, 53.4f, x + 3, 55.2f, 0.9f);
    b.Disc(R::Detail, 46, 45.7f, 1.1f).Disc(R::Detail, 46, 54.3f, 1.1f);
    return b.Build();
}

// One push dagger: the grip is the bar the fist closes round, the blade stands out of it.
void PushDagger(ShapeBuilder& b, float x, float y) {
    b.Holed(R::Handle, {{x, y}, {x + 7, y + 2}, {x + 7, y + 22}, {x, y + 24}, {x - 2, y + 12}},
            {{x + 2, y + 6}, {x + 4.5f, y + 7}, {x + 4.5f, y + 17}, {x + 2, y + 18}});
    b.Box(R::Guard, x + 7, y + 6, x + 9.5f, y + 18);
    b.Poly(R::Blade,
           {{x + 9.5f, y + 6.5f}, {x + 30, y + 8.5f}, {x + 44, y + 12}, {x + 30, y + 15.5f}, {x + 9.5f, y + 17.5f}});
    b.Line(R::Detail, {{x + 11, y + 12}, {x + 38, y + 12}}, 0.8f);
}

WeaponShape DaggerKnife() {
    ShapeBuilder b(Type::DaggerKnife);
    // The offsets keep the pair apart: the first covers y 18 to 42, the second 52 to 76.
    PushDagger(b, 30, 18);
    PushDagger(b, 6, 52);
    return b.Build();
}

WeaponShape FlipKnife() {
    ShapeBuilder b(Type::FlipKnife);
    // Holed turns the circle round if it winds the same way as the blade, so the direction in
    // which Disc lists its points does not matter here.
    b.Holed(R::Blade, {{47, 45.5f}, {80, 44.5f}, {97, 47}, {86, 52.5f}, {66, 55.5f}, {47, 55}},
            Disc({56.5f, 49.5f}, 2.6f, 20));
    b.Poly(R::Guard, {{46, 54.5f}, {52, 54.5f}, {49.5f, 59.5f}});
    b.Poly(R::Handle, {{5, 50}, {8, 46}, {46, 45}, {50, 46.5f}, {50, 54}, {44, 56}, {10, 57}, {5, 55}});
    b.Disc(R::Detail, 48.5f, 49.8f, 1.6f).Disc(R::Detail, 9.5f, 51.2f, 1.5f);
    b.Line(R::Detail, {{14, 48.5f}, {42, 47.8f}}, 1);
    return b.Build();
}

WeaponShape Kommando() {
    ShapeBuilder b(Type::jKommando);
    b.Poly(
        R::Blade,
        {{40, 44.8f}, {76, 44}, {83, 45.5f}, {90, 45}, {97, 47.8f}, {91, 51.5f}, {80, 55}, {60, 56.2f}, {40, 55.6f}});
    Teeth(b, R::Blade, 52, 72, 44.4f, 1.8f);
    b.Poly(R::Handle, {{7, 46},
                       {38, 45.5f},
                       {38, 55.5f},
                       {33, 55.5f},
                       {31, 57},
                       {28, 55.5f},
                       {24, 55.5f},
                       {22, 57},
                       {19, 55.5f},
                       {15, 55.5f},
                       {13, 57},
                       {10, 55.5f},
                       {7, 55.5f}});
    b.Round(R::Guard, 1.5f, 44.5f, 8, 56.5f, 2).Round(R::Guard, 37, 40.5f, 41.5f, 60.5f, 1.4f);
    b.Line(R::Detail, {{44, 48.8f}, {74, 48}}, 1.3f);
    return b.Build();
}

WeaponShape Karambit() {
    ShapeBuilder b(Type::Karambit);
    // The edge starts at (91, 61), close to the spine's end at (94, 63); the short join between
    // them forms the claw's point.
    b.Add(R::Blade, Blade(Curve({44, 44}, {78, 32}, {94, 63}, 14), Curve({91, 61}, {74, 45}, {46, 53.5f}, 14)));
    b.Poly(R::Handle, {{13, 46}, {30, 44.4f}, {46, 43.5f}, {47, 53.5f}, {30, 55.5f}, {16, 57.5f}});
    // The ring reaches x 16.4 and the handle starts between 13 and 16, so the two overlap and read
    // as one piece.
    b.Ring(R::Guard, 9, 52, 7.4f, 4.2f);
    b.Disc(R::Detail, 42, 48.5f, 1.5f).Disc(R::Detail, 22, 50.5f, 1.4f);
    return b.Build();
}

WeaponShape Kunai() {
    ShapeBuilder b(Type::Kunai);
    b.Poly(R::Blade, {{45, 47.5f}, {57, 41.5f}, {95, 50}, {57, 58.5f}, {45, 52.5f}});
    // The ring's right side is at x 14, half a unit into the grip box, which keeps them connected.
    b.Ring(R::Guard, 8, 50, 6, 3.6f);
    b.Box(R::Handle, 13.5f, 47.2f, 44, 52.8f);
    b.Box(R::Guard, 43, 46.2f, 46, 53.8f);
    // Seven slanted wraps, each 3 wide on a step of 4; the last ends at 42, inside the grip.
    for (float x = 15; x < 42; x += 4) b.Line(R::Detail, {{x, 47.4f}, {x + 3, 52.6f}}, 0.9f);
    b.Line(R::Detail, {{47, 50}, {90, 50}}, 0.9f);
    return b.Build();
}

WeaponShape M9Bayonet() {
    ShapeBuilder b(Type::M9Bayonet);
    b.Holed(R::Blade, {{41, 44.8f}, {72, 44.2f}, {80, 45}, {97, 49}, {88, 53.2f}, {66, 55.6f}, {41, 55.5f}},
            Ellipse({48.5f, 50.5f}, 2.6f, 1.6f, 16));
    // Nine teeth fit between 50 and 72. Their bases reach y 44.9, just inside the blade's top
    // edge.
    Teeth(b, R::Blade, 50, 72, 44.5f, 2.2f);
    b.Round(R::Handle, 8, 46, 38, 55.5f, 2);
    b.Poly(R::Guard, {{2.5f, 46.5f}, {9, 45}, {9, 56.5f}, {2.5f, 55}});
    // The muzzle ring spans y 35.9 to 43.1 and the crossguard starts at 42, so the ring stands on
    // the guard with about one unit of overlap.
    b.Ring(R::Guard, 40, 39.5f, 3.6f, 2.2f).Round(R::Guard, 37.5f, 42, 42, 59, 1.2f);
    // Eight grooves, the last from 34.4 to 35.4, stay clear of the grip's rounded end at 38.
    for (float x = 12; x < 36; x += 3.2f) b.Box(R::Detail, x, 46.8f, x + 1, 54.7f);
    b.Line(R::Detail, {{55, 48.6f}, {78, 48.2f}}, 1.1f);
    return b.Build();
}

WeaponShape ScorpionKnife() {
    ShapeBuilder b(Type::Scorpion);
    b.Add(R::Blade, Blade(Curve({42, 45}, {72, 45}, {96, 33}, 14), Curve({95, 37}, {76, 55}, {42, 55.5f}, 14)));
    b.Poly(R::Blade, {{64, 44.6f}, {69, 37.5f}, {71.5f, 43.5f}});
    // The negative height sets these five teeth on the cutting side, with their points at y 57 and
    // their bases at 55.4.
    Teeth(b, R::Blade, 46, 60, 55, -2);
    for (int i = 0; i < 4; ++i) {
        // Segments 7.4 wide on a step of 8.2 leave gaps of 0.8. The fourth ends at x 40, exactly
        // where the guard begins, so changing the count or step opens a gap or an overlap there.
        const float x = 8 + i * 8.2f;
        b.Round(R::Handle, x, 45.8f - i * 0.2f, x + 7.4f, 55.4f, 2.4f);
    }
    b.Round(R::Guard, 40, 43, 43.5f, 57.5f, 1.3f);
    b.Ring(R::Detail, 5.5f, 50.5f, 3.6f, 2);
    return b.Build();
}

WeaponShape Tanto() {
    ShapeBuilder b(Type::Tanto);
    b.Poly(R::Blade, {{44, 46}, {86, 45.6f}, {97, 48}, {92, 53.8f}, {44, 53.8f}});
    b.Line(R::Detail, {{86.5f, 46.2f}, {89.5f, 53.4f}}, 0.8f).Line(R::Detail, {{46, 48.6f}, {86, 48.4f}}, 0.6f);
    b.Box(R::Handle, 6, 46, 38, 54);
    // Step and diamond width are both 5, so neighbours touch at their corners. Six of them run
    // from 8 to 38, the handle's right end.
    for (float x = 8; x < 36; x += 5) b.Poly(R::Detail, {{x, 50}, {x + 2.5f, 46.6f}, {x + 5, 50}, {x + 2.5f, 53.4f}});
    b.Round(R::Guard, 2.5f, 45.5f, 7, 54.5f, 1.4f).Round(R::Guard, 37.5f, 41.5f, 42, 58.5f, 2);
    b.Box(R::Detail, 42, 45.8f, 44.5f, 54);
    return b.Build();
}

WeaponShape Kukri() {
    ShapeBuilder b(Type::Kukri);
    std::vector<Point> spine = Curve({37, 45}, {62, 37}, {93, 55}, 14);
    // One more point past the curve's end carries the tip forward to x 97 before the edge turns
    // back from x 93.
    spine.push_back({97, 60});
    b.Add(R::Blade, Blade(spine, Curve({93, 65.5f}, {68, 69}, {40, 54.5f}, 14)));
    b.Poly(R::Handle, {{3, 42}, {8, 44.5f}, {34, 45.5f}, {34, 53.5f}, {8, 54.5f}, {3, 57}});
    b.Box(R::Guard, 33, 44.6f, 37.5f, 54.4f);
    b.Box(R::Detail, 14, 45, 16, 54.2f).Box(R::Detail, 24, 45.2f, 26, 54);
    return b.Build();
}

WeaponShape Stiletto() {
    ShapeBuilder b(Type::Stiletto);
    b.Poly(R::Blade, {{44, 47.2f}, {86, 48}, {98, 50}, {86, 52}, {44, 52.8f}});
    b.Line(R::Detail, {{46, 50}, {93, 50}}, 0.6f);
    b.Round(R::Handle, 8, 46.4f, 42, 53.6f, 3);
    b.Round(R::Guard, 4.5f, 45.8f, 9.5f, 54.2f, 1.5f).Round(R::Guard, 41, 44.6f, 44.5f, 55.4f, 1);
    // The button is centred near the handle's top edge at 46.4, so about half of it stands proud
    // of the outline.
    b.Disc(R::Detail, 27, 46.6f, 1.4f);
    b.Line(R::Detail, {{12, 50}, {38, 50}}, 0.8f);
    return b.Build();
}

WeaponShape Fang() {
    ShapeBuilder b(Type::Fang);
    b.Add(R::Blade, Blade(Curve({38, 45}, {64, 43}, {97, 29}, 14), Curve({96, 31}, {74, 58}, {38, 56}, 14)));
    // Pitch 3 makes these teeth coarser than the default: six of them, ending at x 62.
    Teeth(b, R::Blade, 44, 64, 44.6f, 2.6f, 3);
    b.Poly(R::Handle, {{6, 46}, {37, 45}, {37, 55.5f}, {6, 55}});
    // Angles from 12 to 168 cover the lower half, so the knuckle bow hangs down to y 69.5, with
    // its ends near the guard and the back of the handle.
    b.Arc(R::Guard, 22, 52, 17.5f, 14.5f, 12, 168);
    b.Box(R::Guard, 36, 43, 39.5f, 57.5f);
    for (float x = 10; x < 34; x += 6) b.Round(R::Detail, x, 47.5f, x + 3.5f, 53, 1.2f);
    return b.Build();
}

}  // namespace

WeaponShape KnifeShape(Type type) {
    switch (type) {
        case Type::Butterfly: return Butterfly();
        case Type::DaggerKnife: return DaggerKnife();
        case Type::FlipKnife: return FlipKnife();
        case Type::jKommando: return Kommando();
        case Type::Karambit: return Karambit();
        case Type::Kunai: return Kunai();
        case Type::M9Bayonet: return M9Bayonet();
        case Type::Scorpion: return ScorpionKnife();
        case Type::Tanto: return Tanto();
        case Type::Kukri: return Kukri();
        case Type::Stiletto: return Stiletto();
        case Type::Fang: return Fang();
        default: return RifleShape(Type::AKR);
    }
}

}  // namespace art
