#pragma once
// Writes every picture the catalogue describes as a PNG under a folder (one subfolder per part of
// the sprite name: item/Fable/AKR/...), plus contact sheets per kind in sheets/ (icons by
// collection, skins, patterns, sticker and charm art, cases, badges, backdrops, avatars, titles,
// currency, masks and the bare silhouettes) for review.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>

#include "catalogue/CatalogueData.h"

namespace art {

// The file a sprite is written to, below the export folder: each name part kept to letters,
// digits, blanks, '-', '_' and '.', never "." or "..", so no name can reach outside the folder.
std::filesystem::path SpriteFilePath(std::string_view spriteName);

// Told after each picture how many of all are done.
using ExportProgress = std::function<void(size_t done, size_t total)>;

// Returns 0 when every picture and sheet was written, 1 otherwise (each failure is logged).
int ExportArt(const CatalogueData& catalogue, const std::filesystem::path& dir, std::ostream& log,
              const ExportProgress& progress = {});

}  // namespace art
