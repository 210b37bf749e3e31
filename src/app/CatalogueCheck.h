#pragma once
// Decides, before any save or preference is touched, whether the content folder's catalogue can
// run the game at all. The account code repairs the player's level, points and avatar against
// the catalogue's titles and avatars; with those missing it would "repair" a good save into a bad
// one and write it, so a catalogue that cannot be used stops the game instead.
#include <filesystem>
#include <string>

namespace app {

// Empty when the catalogue loads cleanly and holds every title and at least one avatar; otherwise
// one line saying which file is unusable and why.
std::string CatalogueUnusable(const std::filesystem::path& contentDir);

}  // namespace app
