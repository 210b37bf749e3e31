#pragma once
// The flat pieces of the overview: the decal quad a sticker slot shows, the card that shows a sticker
// item on its own, and the StatTrack counter box. Each front face looks along +z and carries the
// whole picture; faces that show no picture point their uv at a plain spot of it.
#include <glm/vec3.hpp>

#include "platform/scene3d/MeshData.h"

namespace art {

// Width, height and depth of the StatTrack counter, in model units.
inline constexpr glm::vec3 StatTrackSize{0.20f, 0.07f, 0.02f};

// x and y in -0.5..0.5 at z = 0, uv 0..1.
// How far the middle of a sticker decal stands in front of its edges, in model units.
inline constexpr float DecalBow = 0.0012f;
platform::MeshData DecalMesh();
// About one unit square, 0.02 thick, rounded corners, centred.
platform::MeshData StickerCardMesh();
// StatTrackSize, bevelled, centred; its sides and back read the picture's dark rim.
platform::MeshData StatTrackMesh();

}  // namespace art
