#pragma once
// What each button of a game controller does in the game: the one table that the desktop's
// controllers and the headless runner's `pad` command both reach (they send the button, the
// scene's PadControls looks it up here). A and B and the d-pad stand for keys, so the keyboard
// focus moves and presses and Escape closes as with the keyboard; the shoulders and Start act on
// the tab bar. X, Y and Back do nothing yet.
#include <optional>
#include <string_view>

#include "platform/widgets/PadButton.h"

enum class PadAction { Select, Back, Up, Down, Left, Right, PreviousPage, NextPage, Settings };

std::optional<PadAction> PadActionFor(platform::PadButton button);
// The key the action is pressed as ("Return" for Select); empty for an action that is no key.
std::string_view KeyFor(PadAction action);
