#pragma once
// Marks a panel's root as one that Escape may close, through the panel's own close control, so
// Escape does just what a tap on that control does. A panel that must stay open for now (a case
// screen whose strip is spinning) says so through `mayClose`; Escape then closes nothing beneath it.
#include <functional>

#include "platform/core/Component.h"

namespace platform {
class Button;
}

class Closable : public platform::ComponentOf<Closable> {
public:
    explicit Closable(platform::Button* closeControl = nullptr, std::function<bool()> mayClose = {})
        : closeControl(closeControl), mayClose(std::move(mayClose)) {}

    platform::Button* closeControl;
    // Empty: the panel may always close.
    std::function<bool()> mayClose;

    // Showing, with a close control that can be pressed now.
    bool IsOpen() const;
    bool MayClose() const { return !mayClose || mayClose(); }

    void OnCloned(const platform::CloneMap& map) override;
};
