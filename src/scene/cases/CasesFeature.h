#pragma once
// The case opening: the case screen, wired to CaseLogic. Escape leaves it open while its strip spins.
namespace scene {

struct SceneContext;

void AddCasesFeature(SceneContext& context);

}  // namespace scene
