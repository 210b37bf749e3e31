#pragma once
// A horizontal value control: a value kept inside [min, max] (rounded when wholeNumbers is set),
// raising onValueChanged whenever it changes except through SetValueWithoutNotify. Pressing or
// dragging along its rectangle sets the value from the pointer's position; each wheel notch over it
// moves the value by a twentieth of the range (turned away from the player, or tilted right, raises
// it). It stretches its fill and moves its handle (optional objects in its subtree) to show the value.
#include "platform/core/Component.h"
#include "platform/widgets/ListenerList.h"
#include "platform/widgets/PointerHandlers.h"

namespace platform {

class GameObject;

class Slider : public ComponentOf<Slider>, public IPointerDownHandler, public IDragHandler, public IScrollHandler {
public:
    static constexpr float WheelStepsPerRange = 20;

    bool interactable = true;
    GameObject* fillRect = nullptr;    // its right edge follows the value
    GameObject* handleRect = nullptr;  // centred on the value
    ListenerList<float> onValueChanged;

    float Value() const { return value; }
    // Not a number is refused (logged); the value stays.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    // Changing the range or rounding re-clamps the value, notifying when that changes it.
    void SetMinValue(float newMin);
    void SetMaxValue(float newMax);
    void SetWholeNumbers(bool whole);
    // 0 at min, 1 at max; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);
    bool IsInteractable() const;

    void OnCreate() override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnScroll(const PointerEventData& event) override;
    bool ScrollsWithStick() const override { return false; }
    bool DragsWithoutThreshold() const override { return true; }
    void OnCloned(const CloneMap& map) override;
    void DescribeState(nlohmann::ordered_json& out) const override;

private:
    enum class Notify { No, Yes };
    void Set(float newValue, Notify notify);
    float Constrain(float candidate) const;
    void SetFromPointer(const PointerEventData& event);
    void UpdateVisuals();

    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
};

}  // namespace platform
