#pragma once
// The pictures of the shooting range and the bomb code, all drawn by code: the range's map
// backgrounds and the sandbag wall one of them puts in front, the target pictures, the muzzle
// flash, and the bomb code's backgrounds. Named "art/range/map<i>", "art/range/front",
// "art/range/target<i>", "art/range/flash" and "art/bomb/map<i>".
#include <optional>
#include <string_view>

#include "platform/image/PixelImage.h"

namespace art {

inline constexpr int RangeMapCount = 2;
inline constexpr int RangeTargetCount = 4;
inline constexpr int BombMapCount = 2;

// nullopt for a name that is not one of these pictures.
std::optional<platform::PixelImage> MakeRangeAndBombArt(std::string_view name);

}  // namespace art
