#pragma once
// The 3D pieces of a charm: its body, the emblem its art is painted from made solid, and the small
// metal parts it hangs by (a ring, a short chain, a clip). Front faces look along +z, y up.
#include <string_view>

#include "platform/scene3d/MeshData.h"

namespace art {

// About one unit across, centred, 0.12 deep, bevelled. Its uv is where each point lies on the
// charm's art picture, so the item's art wraps the body exactly.
platform::MeshData CharmBodyMesh(std::string_view subject);
// A round loop about 0.25 across in the xy plane, centred.
platform::MeshData CharmRingMesh();
// Four interlocking links hanging from y = 0 down to about y = -0.35.
platform::MeshData CharmChainMesh();
// A small spring clip: a hook closed by a thinner gate, about 0.13 tall, centred.
platform::MeshData CharmClipMesh();

}  // namespace art
