#pragma once
// Shows whether a button can be pressed: its image takes one colour while the button is usable and
// another while it is not (a sold offer), following the flag however the game changes it.
#include "platform/core/Component.h"
#include "platform/widgets/Color.h"

class InteractableTint : public platform::ComponentOf<InteractableTint> {
public:
    platform::Color usable;
    platform::Color unusable;

    void OnFrame() override;
};
