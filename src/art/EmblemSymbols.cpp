// Objects and signs: the sticker motifs, the charm shapes and the badge symbols.
#include <cmath>
#include <numbers>

#include "art/EmblemBuilder.h"

namespace art {

namespace {

using T = Tone;

// Samples a closed heart curve at 48 points, with y negated because the grid runs downwards.
// Dividing by 17 puts the lower tip exactly r below the centre: at half a turn y is 17, so Heart's
// r of 44 about 50 gives 94. The width is slightly less, 16/17 of r to each side. Cubing the sine
// keeps its sign, which gives the left half.
Polygon HeartShape(float cx, float cy, float r) {
    Polygon out;
    for (int i = 0; i < 48; ++i) {
        const float t = 2 * std::numbers::pi_v<float> * i / 48;
        const float x = 16 * std::pow(std::sin(t), 3.0f);
        const float y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        out.push_back({cx + x * r / 17, cy + y * r / 17});
    }
    return out;
}

// Each tooth takes four points: two at the outer radius and two at the inner. Ten teeth make 40
// points 9 degrees apart, and the half step centres a valley on angle 0 and the first tooth on 18
// degrees.
Polygon Gear(float cx, float cy, float outer, float inner, int teeth) {
    Polygon out;
    for (int i = 0; i < teeth * 4; ++i) {
        const float angle = 2 * std::numbers::pi_v<float> * (i + 0.5f) / (teeth * 4);
        const float r = (i % 4 == 1 || i % 4 == 2) ? outer : inner;
        out.push_back({cx + r * std::cos(angle), cy + r * std::sin(angle)});
    }
    return out;
}

// The three faces meet at (50, 46) and share their edge points, so moving a corner means moving it
// in each face that uses it. Without pips the Second layer is left open, and a caller adding more
// should start its own layer.
void Cube(EmblemBuilder& b, bool pips) {
    b.Layer(T::Light).Poly({{50, 10}, {88, 28}, {50, 46}, {12, 28}});
    b.Layer(T::Main).Poly({{12, 28}, {50, 46}, {50, 92}, {12, 72}});
    b.Layer(T::Second).Poly({{50, 46}, {88, 28}, {88, 72}, {50, 92}});
    if (!pips) return;
    // The pips are ovals flattened to suit their face: wide on the top, tall on the sides. They
    // show one on top, two on the left and four on the right, all in one Dark layer.
    b.Layer(T::Dark).Oval(50, 28, 6, 3.5f).Oval(24, 48, 3.5f, 5).Oval(38, 70, 3.5f, 5);
    b.Oval(62, 56, 3.5f, 5).Oval(76, 48, 3.5f, 5).Oval(62, 76, 3.5f, 5).Oval(76, 68, 3.5f, 5);
}

Emblem Bolt() {
    EmblemBuilder b;
    b.Layer(T::Accent).Poly({{60, 6}, {22, 56}, {46, 56}, {36, 94}, {80, 40}, {55, 40}, {70, 6}});
    b.Layer(T::Light).Poly({{60, 10}, {30, 52}, {40, 52}, {64, 12}});
    return b.Build();
}

// The tail narrows from one layer to the next and the head goes on last, covering the place where
// they meet.
Emblem Comet() {
    EmblemBuilder b;
    b.Layer(T::Second).Poly({{56, 24}, {8, 88}, {76, 46}});
    b.Layer(T::Main).Poly({{58, 30}, {22, 80}, {70, 44}});
    b.Layer(T::Light).Disc(66, 34, 16);
    b.Layer(T::Accent).Disc(62, 30, 5);
    return b.Build();
}

Emblem Crown() {
    EmblemBuilder b;
    b.Layer(T::Main)
        .Poly({{14, 74}, {14, 32}, {32, 52}, {50, 22}, {68, 52}, {86, 32}, {86, 74}})
        .Disc(14, 30, 6)
        .Disc(50, 20, 6)
        .Disc(86, 30, 6);
    b.Layer(T::Second).Round(12, 68, 88, 82, 3);
    b.Layer(T::Accent).Disc(50, 75, 4.5f).Disc(30, 75, 3.5f).Disc(70, 75, 3.5f);
    return b.Build();
}

Emblem GearEmblem() {
    EmblemBuilder b;
    // The cut leaves a real hole that shows the canvas behind and is missing from EmblemMask too.
    // The ring above is a separate layer, so the cut does not touch it, and its inner radius of 18
    // stays clear of the hole's 14.
    b.Layer(T::Main).Add(Gear(50, 50, 44, 34, 10)).Cut(art::Disc({50, 50}, 14, 32));
    b.Layer(T::Second).Ring(50, 50, 26, 18);
    return b.Build();
}

Emblem Flame() {
    EmblemBuilder b;
    b.Layer(T::Main).Poly(
        {{50, 4}, {64, 26}, {80, 40}, {84, 62}, {74, 84}, {50, 96}, {26, 84}, {16, 62}, {24, 40}, {34, 52}, {38, 30}});
    b.Layer(T::Accent).Poly({{50, 34}, {62, 52}, {68, 70}, {60, 86}, {50, 90}, {40, 86}, {32, 70}, {40, 56}, {44, 62}});
    b.Layer(T::Light).Oval(50, 78, 8, 11);
    return b.Build();
}

Emblem Burst() {
    EmblemBuilder b;
    b.Layer(T::Main).Star(50, 50, 47, 30, 12);
    // The inner star's outer radius equals the big star's inner radius, 30, so its points never
    // reach past the valleys.
    b.Layer(T::Accent).Star(50, 50, 30, 17, 6, 0.3f);
    b.Layer(T::Light).Disc(50, 50, 9);
    return b.Build();
}

Emblem StarEmblem() {
    EmblemBuilder b;
    b.Layer(T::Main).Star(50, 53, 46, 20, 5);
    b.Layer(T::Light).Star(50, 53, 20, 9, 5);
    return b.Build();
}

Emblem Wave() {
    EmblemBuilder b;
    b.Layer(T::Main).Poly({{6, 92},
                           {6, 62},
                           {20, 40},
                           {40, 24},
                           {62, 20},
                           {80, 28},
                           {88, 42},
                           {74, 38},
                           {62, 44},
                           {70, 56},
                           {82, 58},
                           {94, 70},
                           {94, 92}});
    b.Layer(T::Light).Line({{22, 44}, {40, 30}, {62, 26}, {80, 32}}, 4).Disc(70, 62, 4).Disc(84, 66, 3);
    b.Layer(T::Second).Round(6, 82, 94, 92, 2);
    return b.Build();
}

// With beat set, a pulse line goes over everything else. It runs from x 4 to 96, while the heart
// spans about 9 to 91, so it sticks out on both sides.
Emblem Heart(bool beat) {
    EmblemBuilder b;
    b.Layer(T::Main).Add(HeartShape(50, 50, 44));
    b.Layer(T::Light).Oval(34, 32, 7, 5);
    if (beat) b.Layer(T::Light).Line({{4, 54}, {30, 54}, {38, 38}, {48, 72}, {58, 28}, {66, 54}, {96, 54}}, 4.5f);
    return b.Build();
}

Emblem Anchor() {
    EmblemBuilder b;
    // The shaft ends at y 86, inside the curved arm's band of 82 to 90 at the bottom, which joins
    // the two.
    b.Layer(T::Main).Ring(50, 14, 9, 4.5f).Round(46, 22, 54, 86, 2).Round(28, 28, 72, 35, 3);
    // Still the Main layer: angles from 20 to 160 swing through the bottom, and the two triangles
    // cap the ends.
    b.Arc(50, 56, 34, 26, 20, 160).Poly({{80, 58}, {92, 70}, {78, 72}}).Poly({{20, 58}, {8, 70}, {22, 72}});
    b.Layer(T::Light).Round(47.5f, 24, 49.5f, 80, 1);
    return b.Build();
}

Emblem Cactus() {
    EmblemBuilder b;
    b.Layer(T::Main)
        .Round(40, 12, 60, 84, 10)
        .Round(16, 34, 28, 64, 6)
        .Round(16, 54, 46, 64, 5)
        .Round(72, 24, 84, 54, 6)
        .Round(54, 46, 84, 56, 5);
    b.Layer(T::Dark).Line({{50, 20}, {50, 78}}, 1.2f);
    b.Layer(T::Second).Poly({{26, 78}, {74, 78}, {66, 98}, {34, 98}}).Round(24, 74, 76, 82, 2);
    b.Layer(T::Accent).Disc(50, 12, 5);
    return b.Build();
}

Emblem Eyeball() {
    EmblemBuilder b;
    b.Layer(T::Light).Disc(50, 50, 40);
    b.Layer(T::Accent)
        .Line({{12, 40}, {22, 44}, {28, 40}}, 1.6f)
        .Line({{84, 64}, {76, 60}, {72, 66}}, 1.6f)
        .Line({{40, 88}, {42, 80}}, 1.6f);
    b.Layer(T::Main).Disc(54, 48, 19);
    b.Layer(T::Dark).Disc(55, 48, 9);
    b.Layer(T::Light).Disc(48, 42, 4.5f);
    return b.Build();
}

Emblem Fist() {
    EmblemBuilder b;
    b.Layer(T::Main).Round(22, 22, 78, 72, 12).Round(32, 70, 70, 92, 4);
    b.Layer(T::Dark).Line({{36, 24}, {36, 46}}, 2.2f).Line({{50, 24}, {50, 46}}, 2.2f).Line({{64, 24}, {64, 46}}, 2.2f);
    // The thumb follows the finger lines so that it covers the lower ends of the two at x 36 and
    // 50; it stops at x 60, short of the third.
    b.Layer(T::Second).Round(16, 46, 60, 62, 8);
    b.Layer(T::Light).Round(28, 26, 72, 30, 2);
    return b.Build();
}

Emblem Grin() {
    EmblemBuilder b;
    b.Layer(T::Main).Disc(50, 50, 42);
    b.Layer(T::Dark).Oval(36, 38, 5, 8).Oval(64, 38, 5, 8).Arc(50, 50, 30, 20, 15, 165);
    // The teeth are narrower than the mouth in both radius and angle (22 to 27 in 20 to 30, 30 to
    // 150 in 15 to 165), which leaves a dark rim all round.
    b.Layer(T::Light).Arc(50, 50, 27, 22, 30, 150).Oval(36, 35, 1.8f, 3).Oval(64, 35, 1.8f, 3);
    return b.Build();
}

Emblem Moon() {
    EmblemBuilder b;
    // Taking an offset disc out of the full one leaves a crescent open to the upper right.
    b.Layer(T::Main).Disc(48, 50, 42).Cut(art::Disc({70, 40}, 34, 40));
    b.Layer(T::Dark).Arc(30, 42, 7, 4.5f, 20, 160).Arc(34, 66, 9, 6, 200, 320);
    // The stars need a layer of their own: the one at (86, 20) lies inside the cut disc and would
    // vanish if it were added to the Main layer.
    b.Layer(T::Accent).Star(78, 78, 9, 4, 4).Star(86, 20, 6, 2.5f, 4);
    return b.Build();
}

Emblem Paw() {
    EmblemBuilder b;
    b.Layer(T::Main)
        .Oval(50, 66, 22, 18)
        .Oval(24, 42, 8, 11)
        .Oval(41, 28, 8, 11)
        .Oval(59, 28, 8, 11)
        .Oval(76, 42, 8, 11);
    b.Layer(T::Light).Oval(44, 60, 6, 4);
    return b.Build();
}

Emblem Rocket() {
    EmblemBuilder b;
    // The exhaust and fins come first so that the hull, added after them, covers their inner
    // edges.
    b.Layer(T::Accent).Poly({{40, 70}, {60, 70}, {56, 86}, {50, 98}, {44, 86}});
    b.Layer(T::Second).Poly({{36, 48}, {20, 74}, {36, 70}}).Poly({{64, 48}, {80, 74}, {64, 70}});
    b.Layer(T::Main).Poly({{50, 4}, {64, 26}, {64, 72}, {36, 72}, {36, 26}});
    b.Layer(T::Dark).Disc(50, 38, 8);
    b.Layer(T::Light).Disc(50, 38, 5).Round(38, 26, 42, 66, 2);
    return b.Build();
}

Emblem Skullcap() {
    EmblemBuilder b;
    b.Layer(T::Light).Disc(50, 16, 9);
    // An inner radius of 0 turns the band into a solid half disc, and 180 to 360 is the upper
    // half, so this is the dome.
    b.Layer(T::Main).Arc(50, 62, 38, 0, 180, 360).Round(12, 58, 88, 64, 2);
    b.Layer(T::Second).Round(10, 58, 90, 78, 6);
    // Nine ribs, at x 18 to 82 in steps of 8, each kept inside the cuff's y range of 58 to 78.
    for (float x = 18; x < 84; x += 8) b.Layer(T::Dark).Round(x, 61, x + 2, 75, 1);
    b.Layer(T::Light).Oval(50, 44, 8, 7);
    b.Layer(T::Dark).Disc(47, 43, 1.8f).Disc(53, 43, 1.8f);
    return b.Build();
}

Emblem Lips() {
    EmblemBuilder b;
    b.Layer(T::Accent)
        .Poly({{6, 50}, {24, 30}, {40, 28}, {50, 36}, {60, 28}, {76, 30}, {94, 50}, {70, 54}, {50, 52}, {30, 54}})
        .Poly({{6, 50}, {30, 56}, {50, 54}, {70, 56}, {94, 50}, {74, 70}, {50, 78}, {26, 70}});
    b.Layer(T::Dark).Line({{8, 50}, {30, 54}, {50, 52.5f}, {70, 54}, {92, 50}}, 2);
    b.Layer(T::Light).Oval(36, 64, 8, 3).Oval(64, 38, 6, 2.5f);
    return b.Build();
}

Emblem Bell() {
    EmblemBuilder b;
    b.Layer(T::Main).Poly({{50, 12}, {66, 20}, {72, 40}, {76, 66}, {88, 78}, {12, 78}, {24, 66}, {28, 40}, {34, 20}});
    b.Layer(T::Second).Round(10, 74, 90, 82, 4);
    b.Layer(T::Dark).Disc(50, 88, 7);
    b.Layer(T::Light).Line({{38, 26}, {34, 60}}, 4);
    return b.Build();
}

Emblem Coin() {
    EmblemBuilder b;
    b.Layer(T::Main).Disc(50, 50, 44);
    b.Layer(T::Light).Ring(50, 50, 38, 34);
    b.Layer(T::Second).Star(50, 51, 24, 10, 5);
    return b.Build();
}

Emblem Fish() {
    EmblemBuilder b;
    // The tail and fin start inside the body's oval, so painting the body afterwards hides their
    // roots.
    b.Layer(T::Second).Poly({{70, 50}, {96, 26}, {90, 50}, {96, 74}}).Poly({{40, 30}, {56, 14}, {62, 34}});
    b.Layer(T::Main).Oval(42, 50, 36, 24);
    b.Layer(T::Light).Oval(40, 60, 24, 8);
    // From -60 to 60 passes through 0, which is right, so the gill bulges towards the tail.
    b.Layer(T::Dark).Disc(22, 44, 4).Arc(36, 50, 14, 11, -60, 60);
    return b.Build();
}

Emblem Gem() {
    EmblemBuilder b;
    // The whole outline is filled first and the facets laid over it, sharing its corners; whatever
    // they leave bare shows as Main.
    b.Layer(T::Main).Poly({{24, 14}, {76, 14}, {96, 38}, {50, 94}, {4, 38}});
    b.Layer(T::Light).Poly({{24, 14}, {50, 14}, {36, 38}, {4, 38}}).Poly({{50, 38}, {64, 38}, {50, 94}});
    b.Layer(T::Second).Poly({{76, 14}, {96, 38}, {64, 38}}).Poly({{4, 38}, {36, 38}, {50, 94}});
    return b.Build();
}

Emblem Key() {
    EmblemBuilder b;
    // The shaft starts at x 44, inside the ring's band of 36 to 46, so the two join; the teeth
    // start on its lower edge at y 55.
    b.Layer(T::Main).Ring(26, 50, 20, 10).Round(44, 45, 94, 55, 2).Round(76, 55, 82, 70, 1).Round(86, 55, 92, 66, 1);
    b.Layer(T::Light).Round(46, 46, 90, 48, 1);
    return b.Build();
}

Emblem Orb() {
    EmblemBuilder b;
    b.Layer(T::Main).Disc(50, 54, 40);
    // The shading has the disc's own radius of 40 as its outer edge, so it hugs the rim without
    // spilling over.
    b.Layer(T::Second).Arc(50, 54, 40, 32, 20, 160);
    b.Layer(T::Light).Oval(36, 38, 12, 8);
    b.Layer(T::Accent).Disc(50, 12, 6);
    return b.Build();
}

Emblem RingEmblem() {
    EmblemBuilder b;
    b.Layer(T::Main).Ring(50, 60, 34, 25);
    b.Layer(T::Accent).Poly({{38, 22}, {62, 22}, {70, 30}, {50, 46}, {30, 30}});
    b.Layer(T::Light).Poly({{38, 22}, {50, 22}, {42, 30}, {30, 30}});
    return b.Build();
}

Emblem Snowflake() {
    EmblemBuilder b;
    b.Layer(T::Light);
    for (int i = 0; i < 6; ++i) {
        const float a = std::numbers::pi_v<float> / 3 * i;
        const Point dir{std::cos(a), std::sin(a)}, side{-dir.y, dir.x};
        const Point c{50, 50};
        b.Line({c, c + dir * 44.0f}, 5);
        b.Line({c + dir * 26.0f, c + dir * 36.0f + side * 10.0f}, 4)
            .Line({c + dir * 26.0f, c + dir * 36.0f - side * 10.0f}, 4);
    }
    b.Layer(T::Accent).Disc(50, 50, 8);
    return b.Build();
}

Emblem Rainbow() {
    EmblemBuilder b;
    const Tone tones[] = {T::Accent, T::Main, T::Second, T::Light};
    // Each band is 8 wide and the step is 9, leaving gaps of 1: 46 to 38, 37 to 29, 28 to 20, 19
    // to 11. A fifth band would need a fifth tone.
    for (int i = 0; i < 4; ++i) b.Layer(tones[i]).Arc(50, 76, 46 - i * 9.0f, 38 - i * 9.0f, 180, 360);
    // Added last so that the clouds cover the feet of the outer bands.
    b.Layer(T::Light).Oval(18, 80, 14, 8).Oval(82, 80, 14, 8);
    return b.Build();
}

Emblem Dice() {
    EmblemBuilder b;
    Cube(b, true);
    return b.Build();
}

Emblem CubeEmblem() {
    EmblemBuilder b;
    Cube(b, false);
    // These lines trace the three edges that meet at (50, 46), so they must follow any change to
    // the corners in Cube.
    b.Layer(T::Accent).Line({{12, 28}, {50, 46}, {88, 28}}, 1.5f).Line({{50, 46}, {50, 92}}, 1.5f);
    return b.Build();
}

}  // namespace

// The last stop for a key: anything unmatched gets the star, so the result is never empty. Keys
// must arrive as Key() leaves them, lower-case letters and digits only, which is why "Comet Tail"
// is listed as "comettail". A name that CreatureEmblem also knows would never reach this table
// through EmblemOf.
Emblem SymbolEmblem(std::string_view key) {
    if (key == "bolt" || key == "lightning") return Bolt();
    if (key == "comet" || key == "comettail") return Comet();
    if (key == "crown") return Crown();
    if (key == "gear") return GearEmblem();
    if (key == "flame") return Flame();
    if (key == "starburst" || key == "burst") return Burst();
    if (key == "wave") return Wave();
    if (key == "heart") return Heart(false);
    if (key == "heartbeat") return Heart(true);
    if (key == "anchor") return Anchor();
    if (key == "cactus") return Cactus();
    if (key == "eyeball") return Eyeball();
    if (key == "fist") return Fist();
    if (key == "grin") return Grin();
    if (key == "moonface" || key == "moon") return Moon();
    if (key == "paw") return Paw();
    if (key == "rocket") return Rocket();
    if (key == "skullcap") return Skullcap();
    if (key == "sultry") return Lips();
    if (key == "bell") return Bell();
    if (key == "coin") return Coin();
    if (key == "fish") return Fish();
    if (key == "gem") return Gem();
    if (key == "key") return Key();
    if (key == "orb") return Orb();
    if (key == "ring") return RingEmblem();
    if (key == "snowflake") return Snowflake();
    if (key == "rainbow") return Rainbow();
    if (key == "dice") return Dice();
    if (key == "cube") return CubeEmblem();
    return StarEmblem();
}

}  // namespace art
