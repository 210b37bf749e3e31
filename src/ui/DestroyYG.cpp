/*
 * Asks the scene to destroy the object; without a scene, nothing happens.
 */
#include "ui/DestroyYG.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

void DestroyYG::OnCreate() {
    if (platform::Scene* scene = GetScene()) scene->Destroy(Object());
}
