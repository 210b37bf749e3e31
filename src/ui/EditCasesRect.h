#pragma once
// Fits the case display to its own rectangle: on creation and whenever that rectangle's size
// changes, targetContent is scaled evenly by the rectangle's vertical size delta times f.
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

class EditCasesRect : public platform::ComponentOf<EditCasesRect> {
public:
    platform::GameObject* targetContent = nullptr;
    float f = 0.0009f;

    void OnCreate() override;
    void OnFrame() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    glm::vec2 Size() const;
    void Fit();

    glm::vec2 fittedSize{0, 0};
    glm::vec2 fittedSizeDelta{0, 0};
};
