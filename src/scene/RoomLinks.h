#pragma once
// The calls from a lower game library up into a higher one, which the lower one cannot make itself
// (docs/ARCHITECTURE.md, "Layers and rooms"): the inventory's action panel opening the case screen
// and the overview, its fitting mode opening the overview, its craft mode filling the craft system's
// selection, and its cells' tap sound from the case screen's audio manager; every control with
// feedback (the market's cells and filter chips among them) playing that manager's click.
class InventoryEngine;

namespace platform {
class GameObject;
}

namespace scene {

// Each call finds its target through the target's instance when it is made; one not there does nothing.
void LinkInventoryUpward(InventoryEngine& inventory);
// Every ButtonFeedback under `root` (list cell templates included, so their copies too) plays the
// click for the clicks its button accepts. Run once the whole scene is built.
void LinkControlSounds(platform::GameObject& root);

}  // namespace scene
