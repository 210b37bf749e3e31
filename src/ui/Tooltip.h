#pragma once
// The screen's one hover text. When the pointer has rested RestSeconds on an object inside a
// TooltipSource, it shows the source's text on `panel` beside the pointer, kept inside the canvas;
// it hides when the pointer leaves that source, when the text is empty, and on a press (and stays
// hidden until the pointer moves on to another source). Its panel takes no pointer input, so it
// never covers what it describes.
#include <cstdint>
#include <string>

#include <glm/vec2.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Text;
}  // namespace platform

class Tooltip : public platform::ComponentOf<Tooltip> {
public:
    static constexpr double RestSeconds = 0.45;
    // From the pointer to the panel's nearest corner, in canvas units.
    static constexpr glm::vec2 Offset{28, 36};

    platform::GameObject* panel = nullptr;  // a child with its anchor at the canvas's bottom-left
    platform::Text* label = nullptr;
    // The panel is as wide as its longest line needs, between these.
    float minWidth = 320;
    float maxWidth = 760;
    float lineHeight = 44;
    float padding = 22;

    // The top-left corner of a `size` panel for a pointer at `pointer`: below and to the right of
    // it, on the other side where that would leave the `canvas`, and never outside it.
    static glm::vec2 PlaceBeside(glm::vec2 pointer, glm::vec2 size, glm::vec2 canvas);
    // A width that holds the longest line of `plain` at `fontSize`: an average glyph is a little
    // over half the font size wide; what the estimate misses the label shrinks to fit.
    float WidthFor(const std::string& plain, float fontSize) const;

    void OnFrame() override;
    void OnDisable() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Show(const std::string& text, glm::vec2 pointer);
    void Hide();

    platform::Ref<platform::GameObject> source;
    double restedSince = 0;
    bool pressedOnSource = false;
    uint64_t pressesSeen = 0;
};
