#pragma once
// A pressable control: a click on it (or on anything below it that does not handle clicks itself,
// such as its label) invokes onClick, unless it or a canvas group above is not interactable; then
// it still takes the press but does nothing. `clicked` is raised for every click it accepts, before
// the listeners: for feedback such as a sound, which must not count as the button's handler.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/widgets/ListenerList.h"
#include "platform/widgets/PointerHandlers.h"

namespace platform {

class Button : public ComponentOf<Button>, public IPointerClickHandler {
public:
    bool interactable = true;
    ListenerList<> onClick;
    Event<> clicked;

    // Its own flag and every canvas group above allow presses.
    bool IsInteractable() const;
    void OnPointerClick(const PointerEventData& event) override;
    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
