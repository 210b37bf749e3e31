#pragma once
// Carries out the game controller's buttons by the game's table (PadBindings). An action that
// stands for a key is pressed as that key, so the focus, Escape's panels and the screens' own keys
// answer as they do to the keyboard; LB and RB press the tab before or after the shown page's, and
// Start the settings page's tab, each only when a tap could reach that tab (no panel over the bar).
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/widgets/PadButton.h"

class SwitchPages;

class PadControls : public platform::ComponentOf<PadControls> {
public:
    SwitchPages* tabs = nullptr;
    int settingsPage = -1;  // the settings page's place among the tabs; -1 when there is none

    // Whether the button did something.
    bool Perform(platform::PadButton button);

    void OnFirstFrame() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    bool PressTab(int page);

    platform::Subscription padSubscription;
};
