#pragma once
// Escape closes the topmost open panel under this object (the canvas). Panels say they can be
// closed with a Closable on their root; the canvas's children are ordered by layer, so walking the
// tree against drawing order meets the topmost panel first. A panel on top that must stay open
// keeps everything beneath it open too.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class Closable;

namespace platform {
class GameObject;
}

class EscapeToClose : public platform::ComponentOf<EscapeToClose> {
public:
    // Returns whether a panel was closed.
    bool CloseTopPanel();
    // The topmost open panel, or nullptr when none is open.
    Closable* TopPanel() const;

    void OnFirstFrame() override;

private:
    platform::Subscription keySubscription;
};
