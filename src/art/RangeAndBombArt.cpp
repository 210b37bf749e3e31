/*
 * Turns a picture's name into finished pixels. MakeRangeAndBombArt tries the fixed names and the
 * numbered families in turn, and the first match runs its painter at that picture's fixed size.
 */
#include "art/RangeAndBombArt.h"

#include <string>

#include "art/RangeAndBombPainters.h"

namespace art {

namespace {

// The index after `prefix` when `name` is the prefix followed by a number below `count`.
std::optional<int> Numbered(std::string_view name, std::string_view prefix, int count) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // Exactly one digit is accepted: with a count of 2, "art/range/map1" gives 1, while "map",
    // "map2" and "map01" give nullopt, so painters get only indices in range.
    if (digits.size() != 1 || digits[0] < '0' || digits[0] - '0' >= count) return std::nullopt;
    return digits[0] - '0';
}

}  // namespace

std::optional<platform::PixelImage> MakeRangeAndBombArt(std::string_view name) {
    if (name == "art/range/front") return PaintSandbagWall(1024, 512).ToPixels();
    if (name == "art/range/flash") return PaintMuzzleFlash(256).ToPixels();
    if (auto map = Numbered(name, "art/range/map", RangeMapCount)) return PaintRangeMap(*map, 1024, 512).ToPixels();
    if (auto target = Numbered(name, "art/range/target", RangeTargetCount)) return PaintTarget(*target, 256).ToPixels();
    if (auto map = Numbered(name, "art/bomb/map", BombMapCount)) return PaintBombMap(*map, 1024, 512).ToPixels();
    return std::nullopt;
}

}  // namespace art
