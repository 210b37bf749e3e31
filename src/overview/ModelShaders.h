#pragma once
// The fragment shaders the overview's materials name, written against the 3D pass's conventions
// (its prelude supplies SampleTexture, Lighting, the v_ inputs and fragColor). The desktop runner
// hands them to the pass; headless runs never compile them.
#include <array>

struct ModelShader {
    const char* name;
    const char* fragment;
};

// "Skin": the item's art with the pattern overlay drawn over it where the mask lets it through,
// shifted by the overlay's texture offset (wrapping) and turned by "_Angel" degrees, lit as in a
// studio with the metal and roughness of each part ("_Surface") or of the skin's finish.
// "StickerSlot": a sticker's art from "Base_Map", blended onto the surface under it.
// "StickerCard": a sticker's art on its backing paper ("_Paper").
// "ContactShadow": a soft patch of "_Color" fading from the middle of its quad to nothing at the rim.
const std::array<ModelShader, 4>& ModelShaders();
