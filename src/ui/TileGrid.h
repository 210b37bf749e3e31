#pragma once
// Lays its shown children, equal tiles, in rows of as many columns as its width holds (at most
// `columns`), centred, from its top edge down, and takes the rows' height as its own: the shop's
// case tiles, which keep their size at any interface scale and wrap to more rows instead.
#include "platform/core/Component.h"
#include "platform/widgets/ListGrid.h"

class TileGrid : public platform::ComponentOf<TileGrid> {
public:
    platform::ListGrid grid;

    void Arrange();
    void OnEnable() override { Arrange(); }
    void OnFrame() override { Arrange(); }
};
