/*
 * Walks object subtrees and runs component hooks through one guard, so a hook that throws does not
 * stop the walk. Activation goes parent first and creates before it enables; destruction goes
 * children first and disables before it destroys. The flags `created` and `enableHookActive` on
 * each component record which hooks have run, so activating twice does not repeat them.
 */
#include "platform/core/SceneLifecycle.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

void SceneLifecycle::Guarded(Component& component, std::string_view hookName, const std::function<void()>& hook) {
    try {
        hook();
    } catch (const std::exception& error) {
        Log::Error("Exception in " + std::string(hookName) + " of " + component.Describe() + ": " + error.what());
    } catch (...) {
        Log::Error("Unknown exception in " + std::string(hookName) + " of " + component.Describe());
    }
}

namespace {

// Components can be added by hooks while we walk, so walk a copy of the list.
std::vector<Component*> SnapshotComponents(const GameObject& object) {
    std::vector<Component*> result;
    for (const auto& component : object.Components()) result.push_back(component.get());
    return result;
}

std::vector<GameObject*> SnapshotChildren(const GameObject& object) {
    std::vector<GameObject*> result;
    for (size_t index = 0; index < object.ChildCount(); ++index) result.push_back(object.Child(index));
    return result;
}

}  // namespace

void SceneLifecycle::ActivateComponent(Component& component) {
    if (component.pendingDestroy) return;
    if (!component.created) {
        // Set before the hook runs, so a hook that re-enters activation cannot create the
        // component twice, and a creation hook that threw is not retried.
        component.created = true;
        Guarded(component, "OnCreate", [&] { component.OnCreate(); });
    }
    // Tested after OnCreate, which may have disabled the component or its object.
    // `enableHookActive` pairs one OnDisable with one OnEnable.
    if (component.enabled && !component.enableHookActive && component.IsActiveAndEnabled()) {
        component.enableHookActive = true;
        Guarded(component, "OnEnable", [&] { component.OnEnable(); });
    }
}

void SceneLifecycle::DeactivateComponent(Component& component) {
    component.StopAllRoutines();
    if (component.enableHookActive) {
        component.enableHookActive = false;
        Guarded(component, "OnDisable", [&] { component.OnDisable(); });
    }
}

void SceneLifecycle::Activate(GameObject& object) {
    // Hooks can remove or deactivate this very object, so both are tested before each step.
    // `alive` comes first, because `object` must not be read once it is gone.
    Ref<GameObject> alive(&object);
    for (Component* component : SnapshotComponents(object)) {
        if (!alive || !object.IsActiveInHierarchy()) return;
        ActivateComponent(*component);
    }
    for (GameObject* child : SnapshotChildren(object)) {
        Ref<GameObject> childAlive(child);
        if (!alive || !object.IsActiveInHierarchy()) return;
        if (childAlive && child->IsActiveSelf()) Activate(*child);
    }
}

void SceneLifecycle::Deactivate(GameObject& object) {
    for (Component* component : SnapshotComponents(object)) DeactivateComponent(*component);
    for (GameObject* child : SnapshotChildren(object))
        if (child->IsActiveSelf()) Deactivate(*child);
}

void SceneLifecycle::DestroyComponent(Component& component) {
    DeactivateComponent(component);
    // A component that was never created gets no OnDestroy.
    if (component.created) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
}

void SceneLifecycle::DestroySubtree(GameObject& object) {
    // Inactive children are included, and a parent's OnDestroy runs after those of everything
    // below it.
    for (GameObject* child : SnapshotChildren(object)) DestroySubtree(*child);
    for (Component* component : SnapshotComponents(object)) DestroyComponent(*component);
}

}  // namespace platform
