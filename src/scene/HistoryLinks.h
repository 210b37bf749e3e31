#pragma once
// Turns the game rules' events (a case opened, a craft, a market trade, a casino spin, a reward)
// into drop-history records. Part of the scene's composition root: the rules know nothing of the
// history, and the history nothing of them.
#include "scene/common/SceneContext.h"

namespace scene {

void LinkHistory(const SceneManagers& managers, SceneLinks& links);

}  // namespace scene
