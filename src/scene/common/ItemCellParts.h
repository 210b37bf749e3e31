#pragma once
// The parts of an inventory card that a cell binder fills: rarity strip, picture, name, the
// StatTrack and pattern badges, four sticker icons, the charm icon and the shooting-range marker.
// Both grids build their cell templates with it.
#include "platform/core/GameObject.h"

class ItemCellBinder;

namespace scene {

inline constexpr float CellWidth = 270;
inline constexpr float CellHeight = 300;

// Adds the parts to `cell` (a CellWidth x CellHeight card) and points `binder` at them.
void BuildItemCellParts(platform::GameObject& cell, ItemCellBinder& binder);

}  // namespace scene
