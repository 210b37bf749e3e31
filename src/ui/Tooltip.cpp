#include "ui/Tooltip.h"

#include <algorithm>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/PointerInput.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Utf8.h"
#include "ui/TooltipSource.h"

namespace {

platform::GameObject* SourceAt(platform::GameObject* hovered) {
    for (platform::GameObject* node = hovered; node; node = node->Parent())
        if (const auto* marker = node->GetComponent<TooltipSource>(); marker && marker->IsEnabled()) return node;
    return nullptr;
}

int LineCount(const std::string& text) { return 1 + static_cast<int>(std::ranges::count(text, '\n')); }

}  // namespace

// The y axis points up, so the lower edge is top - size.y. On a 1000 x 800 canvas, a 320 x 88
// panel for a pointer at (900, 100) would reach x = 1248, so left becomes 900 - 28 - 320 = 552;
// its lower edge would be 64 - 88 = -24, so top becomes 100 + 36 + 88 = 224.
glm::vec2 Tooltip::PlaceBeside(glm::vec2 pointer, glm::vec2 size, glm::vec2 canvas) {
    float left = pointer.x + Offset.x;
    if (left + size.x > canvas.x) left = pointer.x - Offset.x - size.x;
    float top = pointer.y - Offset.y;
    if (top - size.y < 0) top = pointer.y + Offset.y + size.y;
    // The inner max and min keep each lower bound at or below its upper one, which std::clamp
    // requires, even when the panel is larger than the canvas.
    left = std::clamp(left, 0.0f, std::max(0.0f, canvas.x - size.x));
    top = std::clamp(top, std::min(size.y, canvas.y), canvas.y);
    return {left, top};
}

float Tooltip::WidthFor(const std::string& plain, float fontSize) const {
    size_t longest = 0;
    for (size_t start = 0; start <= plain.size();) {
        const size_t end = std::min(plain.find('\n', start), plain.size());
        longest = std::max(longest, platform::Utf8::Length(std::string_view(plain).substr(start, end - start)));
        start = end + 1;
    }
    constexpr float GlyphWidth = 0.58f;
    const float needed = static_cast<float>(longest) * fontSize * GlyphWidth + 2 * padding;
    return std::clamp(needed, minWidth, std::max(minWidth, maxWidth));
}

void Tooltip::OnFrame() {
    platform::Scene* scene = GetScene();
    const auto* input = scene ? scene->GetSystem<platform::PointerInput>() : nullptr;
    if (!input) return;
    platform::GameObject* hovered = SourceAt(input->IsPointerDown() ? input->PressedObject() : input->HoveredObject());
    if (hovered != source.Get()) {
        source = platform::Ref<platform::GameObject>(hovered);
        restedSince = scene->UnscaledTime();
        pressedOnSource = false;
        Hide();
    }
    if (input->PressCount() != pressesSeen) {
        pressesSeen = input->PressCount();
        pressedOnSource = true;
    }
    if (!hovered || pressedOnSource) {
        Hide();
        return;
    }
    if (scene->UnscaledTime() - restedSince + 1e-9 < RestSeconds) return;
    const auto* marker = hovered->GetComponent<TooltipSource>();
    const std::string text = marker->text ? marker->text(*hovered) : std::string();
    if (text.empty())
        Hide();
    else
        Show(text, input->ScreenToCanvas(input->PointerPosition()));
}

void Tooltip::Show(const std::string& text, glm::vec2 pointer) {
    if (!panel || !label) return;
    label->text = text;
    const glm::vec2 size{WidthFor(label->PlainText(), label->fontSize),
                         static_cast<float>(LineCount(text)) * lineHeight + 2 * padding};
    platform::RectLayout& rect = panel->rect;
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.pivot = {0, 1};
    rect.sizeDelta = size;
    const platform::Scene* scene = GetScene();
    const glm::vec2 canvas = scene ? scene->Space().Size() : platform::CanvasSpace::Reference;
    rect.anchoredPosition = PlaceBeside(pointer, size, canvas);
    panel->SetActive(true);
}

void Tooltip::Hide() {
    if (panel && panel->IsActiveSelf()) panel->SetActive(false);
}

void Tooltip::OnDisable() { Hide(); }

void Tooltip::OnCloned(const platform::CloneMap& map) {
    panel = map.Remap(panel);
    label = map.Remap(label);
}
