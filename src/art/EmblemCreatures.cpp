// Faces: the animals and masks of the avatars and a few stickers, seen from the front.
#include "art/EmblemBuilder.h"

namespace art {

namespace {

using T = Tone;

// The face mirrors about x = 50, so a point at x has a partner at 100 - x; move both together. The
// light cheeks reuse the outline's points (16, 52), (50, 88) and (84, 52), which keeps them flush
// with its lower edge.
Emblem Fox() {
    EmblemBuilder b;
    b.Layer(T::Main).Poly({{12, 12}, {36, 34}, {64, 34}, {88, 12}, {84, 52}, {50, 88}, {16, 52}});
    b.Layer(T::Dark).Poly({{20, 22}, {32, 34}, {24, 38}}).Poly({{80, 22}, {68, 34}, {76, 38}});
    b.Layer(T::Light).Poly({{16, 52}, {40, 58}, {50, 70}, {60, 58}, {84, 52}, {50, 88}});
    b.Layer(T::Dark).Poly({{30, 46}, {42, 44}, {40, 50}}).Poly({{70, 46}, {58, 44}, {60, 50}}).Oval(50, 82, 6, 4.5f);
    return b.Build();
}

Emblem Wolf() {
    EmblemBuilder b;
    b.Layer(T::Main).Poly(
        {{16, 8}, {34, 32}, {66, 32}, {84, 8}, {88, 48}, {70, 68}, {60, 94}, {40, 94}, {30, 68}, {12, 48}});
    b.Layer(T::Dark).Poly({{22, 18}, {32, 33}, {25, 37}}).Poly({{78, 18}, {68, 33}, {75, 37}});
    b.Layer(T::Light)
        .Poly({{36, 54}, {64, 54}, {60, 94}, {40, 94}})
        .Poly({{12, 48}, {30, 52}, {30, 68}})
        .Poly({{88, 48}, {70, 52}, {70, 68}});
    b.Layer(T::Dark).Poly({{28, 44}, {42, 42}, {40, 48}}).Poly({{72, 44}, {58, 42}, {60, 48}}).Oval(50, 86, 7, 5);
    b.Layer(T::Second).Poly({{44, 32}, {50, 48}, {56, 32}});
    return b.Build();
}

Emblem Bear() {
    EmblemBuilder b;
    b.Layer(T::Main).Disc(24, 26, 13).Disc(76, 26, 13).Disc(50, 55, 35);
    b.Layer(T::Second).Disc(24, 26, 6.5f).Disc(76, 26, 6.5f);
    b.Layer(T::Light).Oval(50, 68, 17, 13);
    b.Layer(T::Dark)
        .Oval(50, 61, 7, 5)
        .Disc(36, 48, 4.5f)
        .Disc(64, 48, 4.5f)
        .Line({{50, 66}, {50, 72}, {44, 75}}, 2.2f)
        .Line({{50, 72}, {56, 75}}, 2.2f);
    return b.Build();
}

Emblem Lynx() {
    EmblemBuilder b;
    b.Layer(T::Main).Poly(
        {{18, 6}, {34, 30}, {66, 30}, {82, 6}, {86, 46}, {94, 62}, {76, 68}, {50, 90}, {24, 68}, {6, 62}, {14, 46}});
    b.Layer(T::Dark).Line({{18, 6}, {16, 0.5f}}, 2.5f).Line({{82, 6}, {84, 0.5f}}, 2.5f);
    b.Layer(T::Light).Poly({{30, 58}, {50, 54}, {70, 58}, {62, 80}, {50, 88}, {38, 80}});
    b.Layer(T::Dark).Line({{40, 22}, {42, 34}}, 2.5f).Line({{50, 20}, {50, 34}}, 2.5f).Line({{60, 22}, {58, 34}}, 2.5f);
    b.Layer(T::Accent).Oval(36, 46, 7, 5).Oval(64, 46, 7, 5);
    b.Layer(T::Dark).Oval(36, 46, 2, 4.5f).Oval(64, 46, 2, 4.5f).Poly({{44, 58}, {56, 58}, {50, 65}});
    return b.Build();
}

Emblem Owl() {
    EmblemBuilder b;
    b.Layer(T::Main).Poly({{18, 10}, {34, 24}, {66, 24}, {82, 10}, {84, 60}, {50, 94}, {16, 60}});
    // Angles from 20 to 160 pass through 90, which is down, so both bands sag.
    b.Layer(T::Second).Arc(50, 66, 22, 18, 20, 160).Arc(50, 76, 16, 12, 20, 160);
    // Discs of radius 14, 8 and 4.5 share each eye's centre in three successive layers, leaving
    // rings of the tones beneath.
    b.Layer(T::Light).Disc(35, 44, 14).Disc(65, 44, 14);
    b.Layer(T::Accent).Disc(35, 44, 8).Disc(65, 44, 8).Poly({{44, 54}, {56, 54}, {50, 66}});
    b.Layer(T::Dark).Disc(35, 44, 4.5f).Disc(65, 44, 4.5f);
    return b.Build();
}

// Drawn in profile facing right, so there is one eye and no mirrored half.
Emblem Raven() {
    EmblemBuilder b;
    b.Layer(T::Main).Disc(44, 46, 27).Poly({{20, 60}, {8, 90}, {40, 72}}).Poly({{22, 30}, {12, 14}, {34, 22}});
    b.Layer(T::Second).Poly({{60, 36}, {96, 50}, {60, 58}});
    b.Layer(T::Dark).Line({{62, 47}, {92, 50}}, 1.5f);
    b.Layer(T::Light).Disc(50, 40, 6);
    b.Layer(T::Dark).Disc(51, 40, 3);
    return b.Build();
}

Emblem Shark() {
    EmblemBuilder b;
    b.Layer(T::Main)
        .Poly({{4, 58}, {26, 38}, {56, 30}, {96, 50}, {72, 62}, {30, 70}})
        .Poly({{40, 34}, {52, 6}, {62, 31}});
    b.Layer(T::Light).Poly({{30, 70}, {72, 62}, {92, 54}, {62, 58}, {28, 60}});
    for (float x = 62; x < 88; x += 5) b.Poly({{x, 57.5f}, {x + 2.5f, 62}, {x + 5, 57}});
    b.Layer(T::Dark)
        .Disc(74, 46, 3.4f)
        .Line({{46, 44}, {44, 56}}, 2)
        .Line({{40, 44}, {38, 56}}, 2)
        .Line({{34, 45}, {32, 56}}, 2);
    return b.Build();
}

Emblem Cobra() {
    EmblemBuilder b;
    b.Layer(T::Main).Oval(50, 50, 34, 40).Round(38, 80, 62, 98, 8);
    b.Layer(T::Second).Oval(50, 56, 18, 26);
    // From 200 to 340 the bands pass through 270, which is up, so they arch where the owl's sag.
    b.Layer(T::Dark).Arc(50, 56, 14, 11, 200, 340).Arc(50, 64, 12, 9, 200, 340);
    b.Layer(T::Light).Oval(50, 28, 13, 15);
    b.Layer(T::Dark).Oval(44, 26, 2.5f, 3.5f).Oval(56, 26, 2.5f, 3.5f);
    b.Layer(T::Accent).Line({{50, 42}, {50, 50}, {46, 55}}, 1.8f).Line({{50, 50}, {54, 55}}, 1.8f);
    return b.Build();
}

Emblem Skull() {
    EmblemBuilder b;
    b.Layer(T::Light).Oval(50, 42, 32, 30).Round(32, 54, 68, 82, 9);
    b.Layer(T::Dark).Oval(37, 45, 9, 10).Oval(63, 45, 9, 10).Poly({{50, 56}, {44, 66}, {56, 66}});
    // x takes 38, 44, 50, 56 and 62, giving five gaps between teeth, each 2.4 wide and centred on
    // x. They are painted Dark over the jaw, not cut out of it.
    for (float x = 38; x <= 62; x += 6) b.Round(x - 1.2f, 70, x + 1.2f, 81, 1);
    return b.Build();
}

Emblem Ghost() {
    EmblemBuilder b;
    b.Layer(T::Light)
        .Disc(50, 40, 30)
        .Poly({{20, 40}, {80, 40}, {80, 86}, {70, 76}, {60, 88}, {50, 78}, {40, 88}, {30, 76}, {20, 86}});
    b.Layer(T::Dark).Oval(39, 40, 6, 9).Oval(61, 40, 6, 9).Oval(50, 60, 6, 8);
    b.Layer(T::Accent).Oval(30, 54, 5, 3).Oval(70, 54, 5, 3);
    return b.Build();
}

Emblem Visor() {
    EmblemBuilder b;
    // The knob's radius of 4 at y = 4 just reaches the top of the grid.
    b.Layer(T::Second).Line({{50, 14}, {50, 4}}, 3).Disc(50, 4, 4);
    b.Layer(T::Main).Round(16, 16, 84, 86, 18).Round(8, 40, 18, 62, 4).Round(82, 40, 92, 62, 4);
    b.Layer(T::Dark).Round(22, 36, 78, 58, 10);
    b.Layer(T::Accent).Round(26, 45, 74, 50, 2.5f);
    b.Layer(T::Second).Round(34, 68, 66, 76, 3);
    // Four bars, at x 40, 46, 52 and 58. Each opens a Dark layer of its own, which paints the same
    // as sharing one.
    for (float x = 40; x < 64; x += 6) b.Layer(T::Dark).Round(x, 69.5f, x + 2, 74.5f, 1);
    return b.Build();
}

Emblem HockeyMask() {
    EmblemBuilder b;
    b.Layer(T::Light).Oval(50, 50, 32, 44);
    b.Layer(T::Accent).Poly({{30, 22}, {50, 30}, {70, 22}, {68, 28}, {50, 36}, {32, 28}});
    b.Layer(T::Dark).Oval(38, 44, 8, 6).Oval(62, 44, 8, 6);
    // Four rows (y 60, 67, 74, 81) of three give twelve dots, added to the Dark layer that holds
    // the eyes.
    for (float y = 60; y < 86; y += 7)
        for (float x = 40; x <= 60; x += 10) b.Disc(x, y, 2);
    return b.Build();
}

}  // namespace

// Keys are compared whole, so "skullcap" is not caught by "skull" and goes on to the symbols. The
// empty result is what sends EmblemOf there, so a creature drawn here must have at least one
// layer.
Emblem CreatureEmblem(std::string_view key) {
    if (key == "fox") return Fox();
    if (key == "wolf") return Wolf();
    if (key == "bear") return Bear();
    if (key == "lynx") return Lynx();
    if (key == "owl") return Owl();
    if (key == "raven") return Raven();
    if (key == "shark") return Shark();
    if (key == "cobra") return Cobra();
    if (key == "skull" || key == "goldskull") return Skull();
    if (key == "ghost") return Ghost();
    if (key == "visor") return Visor();
    if (key == "mask") return HockeyMask();
    return {};
}

}  // namespace art
