#pragma once
// Base of every behaviour attached to a scene object: lifecycle hooks called by the scene, routines
// it owns, named messages, and a description of its visible state for the headless runner's dump.
// Derive through ComponentOf<T> so the object can be copied with its components.
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Scene;
class CloneMap;

class Component {
public:
    Component() = default;
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& Object() const { return *gameObject; }
    GameObject* ObjectPtr() const { return gameObject; }
    Scene* GetScene() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineHandle handle) const;

    virtual std::unique_ptr<Component> Clone() const = 0;
    // After a subtree is copied: point references into the original subtree at the copies.
    virtual void OnCloned(const CloneMap&) {}

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnFirstFrame() {}
    virtual void OnFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnAfterFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnQuit() {}
    virtual void OnMessage(std::string_view name, int argument) {
        (void)name;
        (void)argument;
    }
    // Adds this component's visible state (text, colour, value...) to a dump entry.
    virtual void DescribeState(nlohmann::ordered_json& out) const;

    std::string TypeName() const;
    // "Canvas/Pages/Inventory (Button)": for log lines.
    std::string Describe() const;
    const LifeToken& Life() const { return life; }

private:
    friend class GameObject;
    friend class Scene;
    friend class SceneLifecycle;

    GameObject* gameObject = nullptr;
    bool enabled = true;
    bool created = false;
    bool enableHookActive = false;
    bool firstFrameDone = false;
    bool pendingDestroy = false;
    LifeToken life;
};

template <class Derived, class Base = Component>
class ComponentOf : public Base {
public:
    using Base::Base;
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace platform
