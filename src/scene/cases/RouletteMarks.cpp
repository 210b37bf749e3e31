#include "scene/cases/RouletteMarks.h"

#include "art/ArtNames.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "scene/common/UiFactory.h"

namespace scene {
namespace {

constexpr platform::Color Needle = platform::Color::FromBytes(255, 255, 255);
constexpr platform::Color Outline = platform::Color::FromBytes(12, 13, 20, 230);
constexpr float NeedleWidth = 6;
constexpr float OutlineWidth = 4;
constexpr float CapWidth = 40;
constexpr float CapHeight = 22;
constexpr float FrameThickness = 6;

// Turning raycasts off lets a tap reach whatever lies beneath the mark.
platform::Image& Mark(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                      platform::Color color, float radius = 0) {
    platform::Image& image = AddPanel(parent, std::move(name), rect, color, radius);
    image.raycastTarget = false;
    return image;
}

// A cap at one end of the needle: a white bar in its outline, pointing the needle at the cell.
void AddCap(platform::GameObject& marker, std::string name, float y) {
    // The outline is the parent and the white fill is inset by OutlineWidth on each side, leaving
    // an even 4-unit border.
    platform::GameObject& cap =
        Mark(marker, std::move(name), At(0, y, CapWidth + 2 * OutlineWidth, CapHeight + 2 * OutlineWidth), Outline, 6)
            .Object();
    Mark(cap, "Fill", Fill(OutlineWidth), Needle, 4);
}

}  // namespace

platform::GameObject& BuildMarker(platform::GameObject& window, float height) {
    platform::GameObject& marker =
        Mark(window, "Marker", At(0, 0, NeedleWidth + 2 * OutlineWidth, height), Outline).Object();
    Mark(marker, "Needle", Fill(OutlineWidth), Needle);
    AddCap(marker, "CapTop", height / 2 - CapHeight / 2 - OutlineWidth);
    AddCap(marker, "CapBottom", -height / 2 + CapHeight / 2 + OutlineWidth);
    return marker;
}

platform::GameObject& BuildLitCell(platform::GameObject& track, float cellWidth, float cellHeight) {
    platform::GameObject& lit = AddObject(track, "LitCell", At(0, 0, cellWidth, cellHeight));
    // StripHighlight fades the glow and the frame together through this group's alpha.
    lit.AddComponent<platform::CanvasGroup>().blocksRaycasts = false;
    // Reaches 30 units past the cell on each side. StripHighlight finds it by the name "Glow" and
    // replaces the clear colour.
    Mark(lit, "Glow", At(0, 0, cellWidth + 60, cellHeight + 60), platform::Color::Clear(), 0).sprite = {
        std::string(art::sprites::Glow)};
    const platform::Color frame = platform::Color::FromBytes(255, 246, 214);
    // Each bar is anchored along one edge with its pivot on that edge, so its 6 units of thickness
    // grow inwards and the frame stays within the cell.
    Mark(lit, "Top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, FrameThickness}}, frame);
    Mark(lit, "Bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, FrameThickness}}, frame);
    Mark(lit, "Left", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {FrameThickness, 0}}, frame);
    Mark(lit, "Right", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {FrameThickness, 0}}, frame);
    lit.SetActive(false);
    return lit;
}

}  // namespace scene
