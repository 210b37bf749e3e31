#pragma once
// Press feedback: while its control is held it shows at smallScale, and it goes back to the scale
// it had on its first frame when the pointer is released, wherever the release happens, or when it
// is hidden while held (its release then never reaches it).
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/widgets/PointerHandlers.h"

class ScaleOnTouch : public platform::ComponentOf<ScaleOnTouch>,
                     public platform::IPointerDownHandler,
                     public platform::IPointerUpHandler {
public:
    glm::vec3 smallScale{0.5f, 0.5f, 0.5f};

    void OnFirstFrame() override;
    void OnDisable() override;
    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;

private:
    glm::vec3 originalScale{1, 1, 1};
    bool remembered = false;
};
