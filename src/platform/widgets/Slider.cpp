#include "platform/widgets/Slider.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/widgets/CanvasGroup.h"

namespace platform {

void Slider::SetValue(float newValue) { Set(newValue, Notify::Yes); }

void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, Notify::No); }

void Slider::SetMinValue(float newMin) {
    if (std::isnan(newMin) || newMin == minValue) return;
    minValue = newMin;
    Set(value, Notify::Yes);
    // Set returns early when the value still fits, yet its place on the track has moved. With
    // value 5, widening 0 to 10 into -10 to 10 shifts the fraction from 0.5 to 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float newMax) {
    if (std::isnan(newMax) || newMax == maxValue) return;
    maxValue = newMax;
    Set(value, Notify::Yes);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool whole) {
    if (whole == wholeNumbers) return;
    wholeNumbers = whole;
    Set(value, Notify::Yes);
}

float Slider::NormalizedValue() const {
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    // Equal ends would otherwise divide by zero.
    if (high == low) return 0;
    return (value - low) / (high - low);
}

void Slider::SetNormalizedValue(float normalized) {
    if (std::isnan(normalized)) return;
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    SetValue(low + std::clamp(normalized, 0.0f, 1.0f) * (high - low));
}

bool Slider::IsInteractable() const { return interactable && ObjectPtr() && CanvasGroup::AllowsInteraction(Object()); }

void Slider::OnCreate() { UpdateVisuals(); }

void Slider::OnPointerDown(const PointerEventData& event) { SetFromPointer(event); }

void Slider::OnDrag(const PointerEventData& event) { SetFromPointer(event); }

void Slider::OnScroll(const PointerEventData& event) {
    if (!IsInteractable()) return;
    const float notches = event.scrollDelta.y + event.scrollDelta.x;
    if (notches == 0 || !std::isfinite(notches)) return;
    float step = (maxValue - minValue) / WheelStepsPerRange;
    // A whole-number slider moves at least one step a notch, so a short range still answers.
    if (wholeNumbers) step = std::max(1.0f, std::round(step));
    SetValue(value + notches * step);
}

void Slider::OnCloned(const CloneMap& map) {
    fillRect = map.Remap(fillRect);
    handleRect = map.Remap(handleRect);
}

void Slider::DescribeState(nlohmann::ordered_json& out) const {
    out["value"] = value;
    out["min"] = minValue;
    out["max"] = maxValue;
    out["interactable"] = IsInteractable();
}

void Slider::Set(float newValue, Notify notify) {
    // NaN would pass through the clamp and compare unequal to the old value, so it would be
    // stored.
    if (std::isnan(newValue)) {
        Log::Warning("Slider value is not a number; kept " + std::to_string(value) + " on " + Describe());
        return;
    }
    const float constrained = Constrain(newValue);
    // Dragging on past an end gives the same constrained value, so listeners are not called again.
    if (constrained == value) return;
    value = constrained;
    UpdateVisuals();
    // Invoked last, so a listener reads the new value and finds the anchors updated.
    if (notify == Notify::Yes) onValueChanged.Invoke(value);
}

float Slider::Constrain(float candidate) const {
    // A range given upside down still means the span between the two ends.
    const float low = std::min(minValue, maxValue);
    const float high = std::max(minValue, maxValue);
    if (!wholeNumbers) return std::clamp(candidate, low, high);
    // Only the whole numbers inside the range can be taken; a range holding none keeps its low end.
    const float wholeLow = std::ceil(low);
    const float wholeHigh = std::floor(high);
    // From 0.5 to 3.5 the whole numbers are 1 to 3, so 3.6 rounds to 4 and is clamped to 3. From
    // 0.2 to 0.8 the bounds cross, at 1 and 0, and 0.2 is kept.
    if (wholeLow > wholeHigh) return low;
    return std::clamp(std::round(candidate), wholeLow, wholeHigh);
}

void Slider::SetFromPointer(const PointerEventData& event) {
    // Only pointer input is blocked here; the setters still work on a slider that is not
    // interactable.
    if (!IsInteractable()) return;
    const Rect area = Object().WorldRect();
    if (area.width <= 0) return;
    // On a track starting at 100 and 200 wide, a pointer at 150 gives 0.25. Positions beyond the
    // ends are clamped by the call.
    SetNormalizedValue((event.canvasPosition.x - area.x) / area.width);
}

void Slider::UpdateVisuals() {
    const float normalized = NormalizedValue();
    if (fillRect) {
        fillRect->rect.anchorMin.x = 0;
        fillRect->rect.anchorMax.x = normalized;
    }
    if (handleRect) {
        // The handle's centre travels from half its width inside the left end to half its width
        // inside the right end, so at either end the whole handle still lies on the track.
        handleRect->rect.anchorMin.x = normalized;
        handleRect->rect.anchorMax.x = normalized;
        // A handle 20 wide is shifted by 10 at fraction 0, by 0 at the middle and by -10 at
        // fraction 1.
        handleRect->rect.anchoredPosition.x = (0.5f - normalized) * handleRect->rect.sizeDelta.x;
    }
}

}  // namespace platform
