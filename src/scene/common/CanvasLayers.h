#pragma once
// The canvas's layers, bottom to top. Every screen's root object is a direct child of the canvas
// and is placed on its layer, which puts it above everything on lower layers and below everything
// on higher ones whatever order the screens are built in. Within a layer, later placed draws on
// top; screens that can be open together belong on different layers. Layers are bands of the
// canvas's children, not objects of their own, so a screen's path stays "Canvas/<Screen>".
#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/GameObject.h"

namespace scene {

enum class Layer {
    Backdrop,  // the flat colour behind everything
    Pages,     // the page area (Canvas/Pages) that holds the tab pages
    Bars,      // the top bar and the tab bar
    Menus,     // small panels over a page: the inventory's action panel
    Screens,   // full-screen screens opened from a page or menu: the case screen
    Panels,    // panels over a screen: the purchase panel, the item overview
    Prompts,   // asks over a panel: the offer made when a spend is refused
    Overlays,  // covers everything while it shows: an ad
};
inline constexpr size_t LayerCount = static_cast<size_t>(Layer::Overlays) + 1;

class CanvasLayers {
public:
    explicit CanvasLayers(platform::GameObject& canvas) : canvas(&canvas) {}

    platform::GameObject& Canvas() const { return *canvas; }

    // Moves `object`, a child of the canvas, to the top of `layer`; returns it.
    platform::GameObject& Place(Layer layer, platform::GameObject& object);
    // The roots placed on `layer`, bottom first.
    const std::vector<platform::GameObject*>& On(Layer layer) const { return placed[Index(layer)]; }

private:
    static constexpr size_t Index(Layer layer) { return static_cast<size_t>(layer); }

    platform::GameObject* canvas;
    std::array<std::vector<platform::GameObject*>, LayerCount> placed;
};

}  // namespace scene
