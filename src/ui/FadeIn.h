#pragma once
// Brings a full-screen panel in softly: each time its object is shown, the canvas group on it rises
// from transparent to opaque over `seconds` of real time, so a drop's reveal eases in rather than
// popping. Controls take the pointer from the first frame; only the look fades.
#include "platform/core/Component.h"

namespace ui {

class FadeIn : public platform::ComponentOf<FadeIn> {
public:
    float seconds = 0.2f;

    void OnEnable() override;

private:
    platform::Routine Rise();
};

}  // namespace ui
