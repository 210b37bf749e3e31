#include "scene/common/UiFactory.h"

#include "localization/LocalizedText.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Slider.h"
#include "ui/ButtonFeedback.h"
#include "ui/ScaleOnTouch.h"

namespace scene {

using platform::GameObject;
using platform::RectLayout;

platform::RectLayout At(float x, float y, float width, float height) {
    return RectLayout::Centered({x, y}, {width, height});
}

platform::RectLayout TopLeft(float x, float y, float width, float height) {
    // Callers count y downwards from the parent's top while the canvas counts it upwards, hence
    // the minus: TopLeft(40, 20, ...) gives the position (40, -20).
    return {{0, 1}, {0, 1}, {0, 1}, {x, -y}, {width, height}};
}

platform::RectLayout UnderTop(float x, float y, float width, float height) {
    return {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {x, -y}, {width, height}};
}

platform::RectLayout Fill(float inset) {
    RectLayout rect = RectLayout::Stretch();
    // On a stretched rectangle the size delta is added to the parent's size, so the inset counts
    // once for each side: Fill(12) in a 240 x 90 button leaves 216 x 66.
    rect.sizeDelta = {-2 * inset, -2 * inset};
    return rect;
}

void OnClick(GameObject* control, std::function<void()> handler) {
    // The null check lets callers pass a slot that may be empty, such as an action without a
    // control. The handler joins those already on the button and does not replace them.
    if (auto* button = control ? control->GetComponent<platform::Button>() : nullptr)
        button->onClick.AddListener(std::move(handler));
}

GameObject& AddObject(GameObject& parent, std::string name, const RectLayout& rect) {
    GameObject& object = parent.AddChild(std::move(name));
    object.rect = rect;
    return object;
}

platform::Image& AddPanel(GameObject& parent, std::string name, const RectLayout& rect, platform::Color color,
                          float radius) {
    auto& image = AddObject(parent, std::move(name), rect).AddComponent<platform::Image>();
    // A panel keeps the widget's default raycastTarget, unlike images and labels; a purely
    // decorative one has to turn it off itself, as the craft panel's odds background does.
    image.color = color;
    image.cornerRadius = radius;
    return image;
}

platform::Image& AddImage(GameObject& parent, std::string name, const RectLayout& rect, std::string sprite) {
    auto& image = AddObject(parent, std::move(name), rect).AddComponent<platform::Image>();
    image.sprite = {std::move(sprite)};
    image.preserveAspect = true;
    // Icons lie on top of buttons and rows, and must not take the pointer from the control below
    // them.
    image.raycastTarget = false;
    return image;
}

platform::Text& AddLabel(GameObject& parent, std::string name, const RectLayout& rect, std::string text, float size,
                         platform::TextAlignment alignment, platform::Color color) {
    auto& label = AddObject(parent, std::move(name), rect).AddComponent<platform::Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.alignment = alignment;
    label.color = color;
    label.raycastTarget = false;
    return label;
}

platform::Text& AddLabel(GameObject& parent, std::string name, const RectLayout& rect, Key text, float size,
                         platform::TextAlignment alignment, platform::Color color) {
    // The label starts empty; the LocalizedText beside it gets the key and the label to fill.
    platform::Text& label = AddLabel(parent, std::move(name), rect, "", size, alignment, color);
    label.Object().AddComponent<LocalizedText>(std::move(text.name), &label);
    return label;
}

platform::Button& AddButton(GameObject& parent, std::string name, const RectLayout& rect, Key label,
                            std::function<void()> onClick, platform::Color color) {
    // An empty text makes the other overload skip its own label. Otherwise the button would have
    // two children called "Label", and code that finds the label by that name could get the wrong
    // one.
    platform::Button& button = AddButton(parent, std::move(name), rect, "", std::move(onClick), color);
    AddLabel(button.Object(), "Label", Fill(12), std::move(label), 34);
    return button;
}

platform::Button& AddButton(GameObject& parent, std::string name, const RectLayout& rect, std::string label,
                            std::function<void()> onClick, platform::Color color) {
    platform::Image& background = AddPanel(parent, std::move(name), rect, color, Theme::Radius);
    GameObject& object = background.Object();
    auto& button = object.AddComponent<platform::Button>();
    // A clear button is a screen's backdrop (a tap beside a panel closes it): nothing to see shrink.
    if (color.a > 0) AddPressFeedback(object);
    // A null handler is normal: several panels are built first and have their clicks added later
    // by a wiring function.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    if (!label.empty()) AddLabel(object, "Label", Fill(12), std::move(label), 34);
    return button;
}

void AddPressFeedback(GameObject& control) {
    // The same rectangle with the pivot at its centre: the origin is anchor + position - size delta x pivot.
    RectLayout& rect = control.rect;
    // Moving the pivot alone would shift the control, so the position moves by the same amount. A
    // 260 x 100 button at (30, 30) with pivot (0, 0) gets 260 x 0.5 and 100 x 0.5 added and ends
    // at (160, 80). This uses the size delta as the size, so it holds for controls of fixed size,
    // not stretched ones.
    rect.anchoredPosition += rect.sizeDelta * (glm::vec2{0.5f, 0.5f} - rect.pivot);
    rect.pivot = {0.5f, 0.5f};
    control.AddComponent<ScaleOnTouch>().smallScale = {Theme::PressedScale, Theme::PressedScale, 1};
    AddHoverFeedback(control);
}

// The click sound is given to every feedback once the scene is built (scene::LinkControlSounds).
void AddHoverFeedback(GameObject& control) { control.AddComponent<ButtonFeedback>(); }

platform::Button& AddCornerCloseButton(GameObject& panel) {
    // Held to the top-right corner (where 2160 x 1080 puts it), so a canvas of another size keeps it there.
    return AddButton(panel, "Close", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {-155, -90}, {240, 90}}, Key{"Close"}, nullptr);
}

GameObject& AddHeldCloseHint(GameObject& panel) {
    // Under the control on a dark plate of its own, as it may lie over a screen's bright light; one
    // line however long the language's wording.
    platform::Image& plate = AddPanel(panel, "CloseHint", At(785, 380, 520, 44), Theme::Shade, 10);
    plate.raycastTarget = false;
    platform::Text& hint = AddLabel(plate.Object(), "Label", Fill(8), Key{"SpinMustEndFirst"}, 26,
                                    platform::TextAlignment::MiddleRight, Theme::TextMain);
    hint.raycastTarget = false;
    hint.wordWrap = false;
    hint.overflow = platform::TextOverflow::ShrinkToFit;
    return plate.Object();
}

platform::InputField& AddInputField(GameObject& parent, std::string name, const RectLayout& rect, Key placeholder) {
    platform::Image& background = AddPanel(parent, std::move(name), rect, Theme::Backdrop, 12);
    GameObject& object = background.Object();
    auto& field = object.AddComponent<platform::InputField>();
    field.textComponent = &AddLabel(object, "Text", Fill(16), "", 34, platform::TextAlignment::MiddleLeft);
    field.textComponent->richText = false;
    field.textComponent->wordWrap = false;
    field.textComponent->overflow = platform::TextOverflow::KeepEnd;
    field.focusRingColor = Theme::Accent;
    field.focusRingWidth = 3;
    field.placeholder = &AddLabel(object, "Placeholder", Fill(16), std::move(placeholder), 34,
                                  platform::TextAlignment::MiddleLeft, Theme::TextDim)
                             .Object();
    AddHoverFeedback(object);
    return field;
}

platform::Slider& AddProgressBar(GameObject& parent, std::string name, const RectLayout& rect) {
    // Half the height as radius gives fully round ends. It is read from the size delta, so `rect`
    // needs a fixed height, not a vertical stretch.
    platform::Image& track = AddPanel(parent, std::move(name), rect, Theme::Backdrop, rect.sizeDelta.y / 2);
    GameObject& object = track.Object();
    auto& slider = object.AddComponent<platform::Slider>();
    // The slider only displays a value; the player cannot drag it.
    slider.interactable = false;
    slider.fillRect = &AddPanel(object, "Fill", Fill(), Theme::Accent, rect.sizeDelta.y / 2).Object();
    return slider;
}

}  // namespace scene
