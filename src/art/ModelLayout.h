#pragma once
// Where things sit on each type's model (the ExtrudeWeapon mesh's own space): four sticker slots on
// its front face, the point a charm hangs from, the StatTrack counter's place and the muzzle. Worked out from
// the model's front surface once per type and kept.
#include <array>

#include <glm/vec3.hpp>

#include "catalogue/CatalogueTypes.h"

namespace art {

struct ModelLayout {
    // Centre of each slot's decal, just in front of the surface; the decal quad is scaled by
    // stickerScales[i] = (s, s, 1), so each slot is an s by s square.
    std::array<glm::vec3, 4> stickerPositions{};
    std::array<glm::vec3, 4> stickerScales{};
    glm::vec3 charmPosition{};
    // Centre of the StatTrack counter box, its back just clear of the surface.
    glm::vec3 statTrackPosition{};
    // The front end of the barrel on the model's middle plane, where a shot's flash starts; a model
    // without a barrel has it at the front of its foremost part (a blade's tip).
    glm::vec3 muzzlePosition{};
};

// Out-of-range types (from saved data) give the AKR's layout, as ShapeOf does.
const ModelLayout& ModelLayoutOf(mainDBTypes::Type type);

}  // namespace art
