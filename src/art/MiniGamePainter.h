#pragma once
// The pictures of the mini-games hub's tiles, drawn in code: a prize wheel, a big tap button, a
// shooting target and a bomb with its keypad, each asked for by the game's tile name; and the pieces
// of the games' screens ("Pointer": the casino's pointer, "Card": a casino cell's card).
#include <optional>
#include <string_view>

#include "art/Canvas.h"

namespace art {

inline constexpr std::string_view MiniGameArtPrefix = "art/minigame/";
inline constexpr int MiniGameArtSize = 256;

// "Casino", "Clicker", "ShootingRange", "BombCode", "Pointer" or "Card"; nullopt for any other name.
std::optional<Canvas> PaintMiniGame(std::string_view game, int size = MiniGameArtSize);

}  // namespace art
