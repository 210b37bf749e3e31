#pragma once
// Which strip cell lies under the marker, from where the strip stands: the strip's x moves left from
// its start position, and the marker stood MarkerAtStart along the strip at the start. The same
// cell the stop ray finds when the strip has stopped, so what is lit while it slows is the drop.
#include "cases/StripLayout.h"

namespace StripMarker {

// Index of the cell under the marker, clamped to the strip's cells.
int CellUnderMarker(float stripX);
// The cell's centre, in the strip's parent frame (where the strip's x is measured).
float CellCentreX(float stripX, int cell);

}  // namespace StripMarker
