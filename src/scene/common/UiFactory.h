#pragma once
// Small builders for the scene's interface objects, so each screen's file reads as a layout: a
// rounded panel, a label, a button with its label, an image, an input field, a slider. Colours and
// sizes of the shared look live in Theme.h.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Text.h"
#include "scene/common/Theme.h"

namespace platform {
class Button;
class Image;
class InputField;
class Slider;
}  // namespace platform

namespace scene {

// A text to show in the player's language: the key of the language tables.
struct Key {
    std::string name;
};

platform::GameObject& AddObject(platform::GameObject& parent, std::string name, const platform::RectLayout& rect);
platform::Image& AddPanel(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                          platform::Color color = Theme::Panel, float radius = Theme::Radius);
platform::Image& AddImage(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                          std::string sprite = "");
platform::Text& AddLabel(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                         std::string text, float size = 36,
                         platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter,
                         platform::Color color = Theme::TextMain);
platform::Text& AddLabel(platform::GameObject& parent, std::string name, const platform::RectLayout& rect, Key text,
                         float size = 36, platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter,
                         platform::Color color = Theme::TextMain);
// A rounded button whose child "Label" carries the text. A visible one has the press feedback below.
platform::Button& AddButton(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                            std::string label, std::function<void()> onClick,
                            platform::Color color = Theme::PanelRaised);
platform::Button& AddButton(platform::GameObject& parent, std::string name, const platform::RectLayout& rect, Key label,
                            std::function<void()> onClick, platform::Color color = Theme::PanelRaised);
// Feedback for a control: it lights up under the pointer, darkens and shrinks about its centre while
// held (the control's pivot is moved to its centre, keeping its rectangle where it was), greys out
// while it takes no clicks, and its button's clicks play the click sound.
void AddPressFeedback(platform::GameObject& control);
// The same looks without the shrink, for a control that is dragged or typed into (a field, a slider).
void AddHoverFeedback(platform::GameObject& control);
// Adds `handler` to the button on `control`; nothing when there is no control or no button.
void OnClick(platform::GameObject* control, std::function<void()> handler);
// The close control in the top-right corner of a full-screen panel.
platform::Button& AddCornerCloseButton(platform::GameObject& panel);
// The line under the corner close control that says a running spin must end first (ui::HeldCloseHint).
platform::GameObject& AddHeldCloseHint(platform::GameObject& panel);
platform::InputField& AddInputField(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                                    Key placeholder);
platform::Slider& AddProgressBar(platform::GameObject& parent, std::string name, const platform::RectLayout& rect);

// Layout shorthands on the 2160 x 1080 canvas.
platform::RectLayout At(float x, float y, float width, float height);       // centre relative to the parent's centre
platform::RectLayout TopLeft(float x, float y, float width, float height);  // offset of the top-left corner
// Centre `x` right of the parent's centre and `y` below its top edge: held under the top on a tall canvas.
platform::RectLayout UnderTop(float x, float y, float width, float height);
platform::RectLayout Fill(float inset = 0);

}  // namespace scene
