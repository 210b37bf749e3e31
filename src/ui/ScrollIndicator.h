#pragma once
// The thin bar beside a scroll view: its handle's length is the share of the content in view and
// it moves with the view's position. The bar hides when the whole content fits.
#include "platform/core/Component.h"

class Scroll;

namespace platform {
class GameObject;
}

class ScrollIndicator : public platform::ComponentOf<ScrollIndicator> {
public:
    Scroll* scroll = nullptr;
    platform::GameObject* bar = nullptr;
    platform::GameObject* handle = nullptr;

    void OnCreate() override;
    void OnCloned(const platform::CloneMap& map) override;
    void Follow();
};
