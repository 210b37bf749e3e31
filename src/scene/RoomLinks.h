#pragma once
// The calls from a lower game library up into a higher one, which the lower one cannot make itself
// (docs/ARCHITECTURE.md, "Layers and folders"): the inventory's action panel opening the case screen
// and the overview, its fitting mode opening the overview, its craft mode filling the craft system's
// selection, and its cells' tap sound from the case screen's audio manager; the market's taps
// playing that manager's click.
class Filter;
class InventoryEngine;
class StoreEngine;

namespace scene {

// Each call finds its target through the target's instance when it is made; one not there does nothing.
void LinkInventoryUpward(InventoryEngine& inventory);
void LinkMarketSounds(StoreEngine& store, Filter& filter);

}  // namespace scene
