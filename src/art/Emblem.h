#pragma once
// Emblems: the small pictures on stickers, avatars, charms and collection badges (a skull, a fox's
// face, a rocket...), each a few layers of flat shapes in a unit box, every layer in one tone of
// the palette it is drawn with.
#include <string_view>
#include <vector>

#include "art/Canvas.h"

namespace art {

enum class Tone { Main, Second, Accent, Dark, Light };

struct EmblemLayer {
    Tone tone = Tone::Main;
    std::vector<Polygon> shapes;
    std::vector<Polygon> cuts;  // taken out of this layer's shapes
};

struct Emblem {
    std::vector<EmblemLayer> layers;
};

// The emblem of a motif name ("Gold Skull", "fox", "Comet Tail"); spaces and case do not matter.
// An unknown motif gets a star.
Emblem EmblemOf(std::string_view motif);
// By lower-case key without blanks; an empty emblem when the key names none of that kind.
Emblem CreatureEmblem(std::string_view key);
Emblem SymbolEmblem(std::string_view key);

Rgba ToneColour(Tone tone, const Palette& palette);
// All of the emblem's shapes together, through the map from its unit box to the picture.
Mask EmblemMask(const Emblem& emblem, const Affine& unitToPixels, int width, int height);
void DrawEmblem(Canvas& canvas, const Emblem& emblem, const Affine& unitToPixels, const Palette& palette);

}  // namespace art
