#pragma once
// The mini-games page: one tile per game with its picture and its name in the player's language.
// A tile opens nothing until its game is hung on it; until then it is dimmed and marked "coming".
#include <array>
#include <functional>
#include <string_view>

#include "platform/core/GameObject.h"

namespace scene {

// The tiles' object names, in the order they stand on the page.
inline constexpr std::array<std::string_view, 4> MiniGameTiles{"Casino", "Clicker", "ShootingRange", "BombCode"};

struct MiniGamesHub {
    platform::GameObject* page = nullptr;   // Canvas/Pages/MiniGames
    platform::GameObject* tiles = nullptr;  // one child per name of MiniGameTiles
};
MiniGamesHub BuildMiniGamesHub(platform::GameObject& pages);

// From now on a tap on the tile calls `open`; the tile loses its "coming" look. False (and nothing
// changes) for a name that is not a tile.
bool HangMiniGame(const MiniGamesHub& hub, std::string_view tile, std::function<void()> open);
// The same, for a game that is a full-screen panel built hidden: a tap shows `screen`.
bool HangMiniGame(const MiniGamesHub& hub, std::string_view tile, platform::GameObject& screen);

}  // namespace scene
