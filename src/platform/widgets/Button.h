#pragma once
// A pressable control: a click on it (or on anything below it that does not handle clicks itself,
// such as its label) invokes onClick, unless it or a canvas group above is not interactable; then
// it still takes the press but does nothing.
#include "platform/core/Component.h"
#include "platform/widgets/ListenerList.h"
#include "platform/widgets/PointerHandlers.h"

namespace platform {

class Button : public ComponentOf<Button>, public IPointerClickHandler {
public:
    bool interactable = true;
    ListenerList<> onClick;

    // Its own flag and every canvas group above allow presses.
    bool IsInteractable() const;
    void OnPointerClick(const PointerEventData& event) override;
    void DescribeState(nlohmann::ordered_json& out) const override;
};

}  // namespace platform
