#pragma once
// Keeps one object's local rotation equal to another's, every frame: how the visible model follows
// the invisible physics reference it is turned by. Owns nothing and raises nothing.
#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

class CopyRotation : public platform::ComponentOf<CopyRotation> {
public:
    platform::GameObject* target = nullptr;    // receives the rotation
    platform::GameObject* referens = nullptr;  // gives the rotation

    // Does nothing while either end is missing.
    static void Copy(const platform::GameObject* from, platform::GameObject* to);

    // After the frame's fixed steps, so the copy shows the pose physics has just produced.
    void OnAfterFrame() override;
    void OnCloned(const platform::CloneMap& map) override;
};
