#pragma once
// A collection's badge (a shield, disc or hexagon in its colours with its emblem and initials) and
// its backdrop (a wide picture behind the item overview: a glowing gradient, soft light spots and
// a large faded emblem).
#include <string_view>

#include "art/Canvas.h"
#include "catalogue/CatalogueTypes.h"

namespace art {

inline constexpr int BadgeSize = 256;
inline constexpr int BackdropWidth = 512;
inline constexpr int BackdropHeight = 256;

// The emblem motif chosen for a collection title ("Halloween 2019" gets a ghost).
std::string_view CollectionMotif(std::string_view title);
// "Hot Winter Party 2023" gives "HWP23", "Halloween 2019" "H19"; a title that starts with a number
// ("2 Years") gives that number.
std::string CollectionInitials(std::string_view title);

Canvas PaintBadge(const mainDBTypes::ArtDescriptor& descriptor, int size = BadgeSize);
Canvas PaintBackdrop(const mainDBTypes::ArtDescriptor& descriptor, int width = BackdropWidth,
                     int height = BackdropHeight);

}  // namespace art
