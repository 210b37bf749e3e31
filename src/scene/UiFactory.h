#pragma once
// Small builders for the scene's interface objects, so each screen's file reads as a layout: a
// rounded panel, a label, a button with its label, an image, an input field, a slider. Colours and
// sizes of the shared look live in Theme.
#include <functional>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/widgets/Color.h"
#include "platform/widgets/Text.h"

namespace platform {
class Button;
class Image;
class InputField;
class Slider;
}  // namespace platform

namespace scene {

namespace Theme {
inline constexpr platform::Color Backdrop = platform::Color::FromBytes(18, 20, 28);
inline constexpr platform::Color Panel = platform::Color::FromBytes(32, 36, 50);
inline constexpr platform::Color PanelRaised = platform::Color::FromBytes(44, 49, 68);
inline constexpr platform::Color Accent = platform::Color::FromBytes(232, 170, 52);
inline constexpr platform::Color AccentDark = platform::Color::FromBytes(120, 86, 24);
inline constexpr platform::Color TextMain = platform::Color::FromBytes(236, 238, 245);
inline constexpr platform::Color TextDim = platform::Color::FromBytes(150, 156, 176);
inline constexpr platform::Color Shade = platform::Color::FromBytes(0, 0, 0, 170);
inline constexpr float Radius = 18;
}  // namespace Theme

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
platform::Text& AddLabel(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                         Key text, float size = 36,
                         platform::TextAlignment alignment = platform::TextAlignment::MiddleCenter,
                         platform::Color color = Theme::TextMain);
// A rounded button whose child "Label" carries the text.
platform::Button& AddButton(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                            std::string label, std::function<void()> onClick,
                            platform::Color color = Theme::PanelRaised);
platform::Button& AddButton(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                            Key label, std::function<void()> onClick, platform::Color color = Theme::PanelRaised);
// The close control in the top-right corner of a full-screen panel.
platform::Button& AddCornerCloseButton(platform::GameObject& panel);
platform::InputField& AddInputField(platform::GameObject& parent, std::string name, const platform::RectLayout& rect,
                                    Key placeholder);
platform::Slider& AddProgressBar(platform::GameObject& parent, std::string name, const platform::RectLayout& rect);

// Layout shorthands on the 2160 x 1080 canvas.
platform::RectLayout At(float x, float y, float width, float height);  // centre relative to the parent's centre
platform::RectLayout TopLeft(float x, float y, float width, float height);  // offset of the top-left corner
platform::RectLayout Fill(float inset = 0);

}  // namespace scene
