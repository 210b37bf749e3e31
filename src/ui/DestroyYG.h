#pragma once
// Marks an object that must not be shown in this build: it destroys its object, children and
// all, as soon as it is created.
#include "platform/core/Component.h"

class DestroyYG : public platform::ComponentOf<DestroyYG> {
public:
    void OnCreate() override;
};
