#pragma once
// The scene: owns the tree (an always-active root whose children are the root objects), runs the
// lifecycle and the frame loop, the routines, the fixed 50 Hz steps and deferred destroys, and owns
// the scene systems (input, physics). Application pause and quit reach every component.
#include <algorithm>
#include <memory>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/CanvasSpace.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineScheduler.h"
#include "platform/core/SceneSystem.h"

namespace platform {

class Scene {
public:
    // The reference canvas; the one laid out on now is Space().Size().
    static constexpr float CanvasWidth = CanvasSpace::Reference.x;
    static constexpr float CanvasHeight = CanvasSpace::Reference.y;
    static constexpr double FixedStepSeconds = 0.02;

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    GameObject& Root() { return *root; }
    const GameObject& Root() const { return *root; }
    GameObject& CreateObject(std::string name) { return root->AddChild(std::move(name)); }
    // "Canvas/Pages/Inventory": a path of names from the root; nullptr when missing.
    GameObject* Find(std::string_view path) const { return root->Find(path); }
    // Copies `original` under `parent`; the copy's hooks run at once if it is active.
    GameObject& Instantiate(const GameObject& original, GameObject& parent);

    // Runs every creation hook of the active tree, then the enable hooks.
    void Load();
    bool IsLoaded() const { return loaded; }
    // One frame of `deltaSeconds` real time: first-frame hooks, systems' input, per-frame hooks,
    // routines, fixed steps, after-frame hooks, deferred destroys.
    void Frame(double deltaSeconds);
    void Pause(bool paused);
    void Quit();

    // Deferred to the end of the frame.
    void Destroy(GameObject& object);
    void Destroy(Component& component);

    double Time() const { return time; }
    double UnscaledTime() const { return unscaledTime; }
    double DeltaTime() const { return deltaTime; }
    // Fixed steps run so far, and how far the time is into the next one (0 up to 1): what a
    // display of a stepped simulation interpolates by to look smooth at any frame rate.
    int64_t FixedStepCount() const { return fixedStepCount; }
    double FixedStepProgress() const { return std::clamp(fixedAccumulator / FixedStepSeconds, 0.0, 1.0); }
    double timeScale = 1.0;

    // The canvas's size follows the screen and the interface scale; root objects are placed in it.
    CanvasSpace& Space() { return space; }
    const CanvasSpace& Space() const { return space; }

    RoutineScheduler& Routines() { return routines; }

    template <class T, class... Args>
    T& AddSystem(Args&&... args) {
        auto system = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *system;
        systems.push_back(std::move(system));
        systemsByType[typeid(T)] = &result;
        return result;
    }
    template <class T>
    T* GetSystem() const {
        auto found = systemsByType.find(typeid(T));
        return found == systemsByType.end() ? nullptr : static_cast<T*>(found->second);
    }

private:
    friend class GameObject;
    friend class Component;

    // Anything that changes which components are active, or their order, calls this; the list of
    // active components is walked again only after such a change.
    void TreeChanged() { ++treeVersion; }
    void CollectActiveComponents(std::vector<Component*>& out) const;
    void WalkActiveComponents(std::vector<Component*>& out) const;
    void RunFixedSteps();
    void FlushDestroys();

    // Declared so that routines go first, then the tree, then the systems its components use.
    std::vector<std::unique_ptr<SceneSystem>> systems;
    std::unordered_map<std::type_index, SceneSystem*> systemsByType;
    std::unique_ptr<GameObject> root;
    RoutineScheduler routines;
    std::vector<Ref<GameObject>> objectsToDestroy;
    std::vector<Ref<Component>> componentsToDestroy;
    std::vector<Component*> frameComponents;
    mutable std::vector<Component*> activeComponents;
    mutable uint64_t activeComponentsVersion = ~uint64_t{0};
    uint64_t treeVersion = 0;
    CanvasSpace space;
    bool loaded = false;
    double time = 0;
    double unscaledTime = 0;
    double deltaTime = 0;
    double fixedAccumulator = 0;
    int64_t fixedStepCount = 0;
    int64_t frameCount = 0;
};

}  // namespace platform
