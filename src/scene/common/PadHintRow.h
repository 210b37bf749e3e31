#pragma once
// The row of a game controller's button hints ("A Select  B Back  LB/RB Pages  Start Settings"):
// a thin bar just above the tab bar, shown while the pad is in use. It
// takes no pointer input, so a tap (or the keyboard focus) reaches whatever lies under it.
#include "platform/core/GameObject.h"

namespace scene {

struct SceneContext;

inline constexpr float PadHintRowHeight = 36;

// Canvas/PadHints (always active, it watches the pad) with the row Canvas/PadHints/Row in it.
platform::GameObject& BuildPadHintRow(platform::GameObject& canvas);

// The row with the bars, above the pages and the tab bar: what opens over the pages (a notice, a
// panel, a screen) covers it rather than being cut through by it.
void AddPadHintRow(SceneContext& context);

}  // namespace scene
