#pragma once
// A short notice that comes and goes by itself: Show(text) writes the text on `label`, shows the
// toast's object and keeps it for ShowSeconds of real time, fading out over the last FadeSeconds
// through the canvas group on the object. A new notice restarts the time. It takes no pointer input.
#include <string>

#include "platform/core/Component.h"

namespace platform {
class Text;
}

class Toast : public platform::ComponentOf<Toast> {
public:
    static constexpr double ShowSeconds = 3;
    static constexpr double FadeSeconds = 0.5;

    platform::Text* label = nullptr;

    void Show(const std::string& text);

    void OnFrame() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void SetAlpha(float alpha);

    double shownAt = 0;
};
