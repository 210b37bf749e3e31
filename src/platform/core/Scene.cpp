/*
 * Owns the object tree and drives it frame by frame. Frame advances the clocks, then runs
 * first-frame hooks, frame hooks, routines, fixed steps and after-frame hooks in that order, and
 * frees destroyed objects last. The hook loops walk a copied list of components, and Destroy only
 * marks and queues, so the pointers in that list outlast hooks that destroy through the scene. The
 * tree walk behind the list is cached until the tree version changes.
 */
#include "platform/core/Scene.h"

#include "platform/core/Log.h"
#include "platform/core/SceneLifecycle.h"

namespace platform {

Scene::Scene() : root(std::make_unique<GameObject>("")) {
    root->scene = this;
    root->rect = RectLayout::Stretch();
}

Scene::~Scene() = default;

GameObject& Scene::Instantiate(const GameObject& original, GameObject& parent) {
    return parent.AddChild(original.Clone());
}

void Scene::Load() {
    if (loaded) return;
    // Set before any hook runs, so active objects that a hook adds are activated by AddChild
    // itself.
    loaded = true;
    // All creation hooks first, across the whole active tree, then every enable hook.
    std::vector<Component*> active;
    CollectActiveComponents(active);
    for (Component* component : active) {
        if (component->created) continue;
        component->created = true;
        SceneLifecycle::Guarded(*component, "OnCreate", [&] { component->OnCreate(); });
    }
    // Collected again, because creation hooks may have added, disabled or destroyed components.
    active.clear();
    CollectActiveComponents(active);
    for (Component* component : active) SceneLifecycle::ActivateComponent(*component);
}

// Appends, so callers that reuse a list clear it first. A change to the tree, an active flag or a
// component's enabled state must move treeVersion on, or the cached list goes stale.
void Scene::CollectActiveComponents(std::vector<Component*>& out) const {
    if (activeComponentsVersion != treeVersion) {
        activeComponents.clear();
        WalkActiveComponents(activeComponents);
        activeComponentsVersion = treeVersion;
    }
    out.insert(out.end(), activeComponents.begin(), activeComponents.end());
}

void Scene::WalkActiveComponents(std::vector<Component*>& out) const {
    std::vector<const GameObject*> stack{root.get()};
    while (!stack.empty()) {
        const GameObject* node = stack.back();
        stack.pop_back();
        if (!node->activeSelf) continue;
        for (const auto& component : node->components)
            if (component->enabled && !component->pendingDestroy) out.push_back(component.get());
        // Pushed in reverse so that the first child is popped first: A with child A1, then B,
        // gives A, A1, B.
        for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
            stack.push_back(child->get());
    }
}

void Scene::Frame(double deltaSeconds) {
    if (!loaded) Load();
    ++frameCount;
    // With deltaSeconds 0.02 and timeScale 0.5, time grows by 0.01 and unscaledTime by 0.02;
    // routines and fixed steps follow the scaled time.
    deltaTime = deltaSeconds * timeScale;
    time += deltaTime;
    unscaledTime += deltaSeconds;
    routines.SetTime(time);

    frameComponents.clear();
    CollectActiveComponents(frameComponents);
    for (Component* component : frameComponents) {
        // Activity is checked again at the call, since an earlier hook in this loop may have
        // disabled the component. One added by a frame hook gets its first frame in the next
        // Frame.
        if (component->firstFrameDone || !component->IsActiveAndEnabled()) continue;
        component->firstFrameDone = true;
        SceneLifecycle::Guarded(*component, "OnFirstFrame", [&] { component->OnFirstFrame(); });
    }
    for (auto& system : systems) system->OnFrameBegin();

    frameComponents.clear();
    CollectActiveComponents(frameComponents);
    for (Component* component : frameComponents)
        if (component->firstFrameDone && component->IsActiveAndEnabled())
            SceneLifecycle::Guarded(*component, "OnFrame", [&] { component->OnFrame(); });

    routines.Resume();
    fixedAccumulator += deltaTime;
    RunFixedSteps();

    frameComponents.clear();
    CollectActiveComponents(frameComponents);
    for (Component* component : frameComponents)
        if (component->firstFrameDone && component->IsActiveAndEnabled())
            SceneLifecycle::Guarded(*component, "OnAfterFrame", [&] { component->OnAfterFrame(); });
    for (auto& system : systems) system->OnFrameEnd();
    FlushDestroys();
}

void Scene::RunFixedSteps() {
    // A small tolerance keeps 1/60 s frames from drifting into an extra or a missing step.
    constexpr double epsilon = 1e-9;
    // A frame worth 2.5 steps runs two and carries half a step over to the next frame.
    // firstFrameDone is not required here, so OnFixedStep can come before OnFirstFrame.
    while (fixedAccumulator + epsilon >= FixedStepSeconds) {
        fixedAccumulator -= FixedStepSeconds;
        ++fixedStepCount;
        frameComponents.clear();
        CollectActiveComponents(frameComponents);
        for (Component* component : frameComponents)
            if (component->IsActiveAndEnabled())
                SceneLifecycle::Guarded(*component, "OnFixedStep", [&] { component->OnFixedStep(); });
        for (auto& system : systems) system->FixedStep(FixedStepSeconds);
    }
}

void Scene::Pause(bool paused) {
    // A local list, so calling this from a frame hook does not disturb the list Frame is walking.
    std::vector<Component*> all;
    CollectActiveComponents(all);
    for (Component* component : all)
        SceneLifecycle::Guarded(*component, "OnPause", [&] { component->OnPause(paused); });
}

void Scene::Quit() {
    std::vector<Component*> all;
    CollectActiveComponents(all);
    for (Component* component : all) SceneLifecycle::Guarded(*component, "OnQuit", [&] { component->OnQuit(); });
}

void Scene::Destroy(GameObject& object) {
    if (&object == root.get() || object.pendingDestroy) return;
    object.pendingDestroy = true;
    TreeChanged();
    // Queued as a weak reference, because the object may be freed with its parent before its turn
    // comes.
    objectsToDestroy.emplace_back(&object);
}

void Scene::Destroy(Component& component) {
    if (component.pendingDestroy) return;
    component.pendingDestroy = true;
    TreeChanged();
    componentsToDestroy.emplace_back(&component);
}

void Scene::FlushDestroys() {
    // Destroy hooks may destroy more: loop until nothing is left.
    while (!objectsToDestroy.empty() || !componentsToDestroy.empty()) {
        auto components = std::move(componentsToDestroy);
        componentsToDestroy.clear();
        for (Ref<Component>& ref : components) {
            Component* component = ref.Get();
            if (!component) continue;
            SceneLifecycle::DestroyComponent(*component);
            auto& owned = component->gameObject->components;
            std::erase_if(owned, [&](const auto& c) { return c.get() == component; });
            TreeChanged();
        }
        auto objects = std::move(objectsToDestroy);
        objectsToDestroy.clear();
        for (Ref<GameObject>& ref : objects) {
            GameObject* object = ref.Get();
            if (!object || !object->parent) continue;
            SceneLifecycle::DestroySubtree(*object);
            // The returned owner is dropped, which frees the subtree at once. The reference is
            // tested again because the destroy hooks ran in between.
            if (ref.Get() && object->parent) object->parent->Detach(*object);
            TreeChanged();
        }
    }
}

}  // namespace platform
