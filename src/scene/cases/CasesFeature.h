#pragma once
// The case opening: the case screen, wired to CaseLogic, with its quick-open parts. Escape during a
// spin skips it to its rest instead of closing the screen.
namespace scene {

struct SceneContext;

void AddCasesFeature(SceneContext& context);

}  // namespace scene
