/*
 * Connects a component to its object and scene: enabling runs lifecycle hooks through
 * SceneLifecycle, and routine calls go to the scene's scheduler with this component as owner. Both
 * depend on being attached, so a detached component only stores its enabled flag and starts no
 * routines. The type name taken from run-time type information feeds the log descriptions.
 */
#include "platform/core/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLifecycle.h"

namespace platform {

// A copy starts detached and fresh: it has run no hooks yet and owns no routines.
Component::Component(const Component& other) : enabled(other.enabled) {}

Component::~Component() = default;

Scene* Component::GetScene() const { return gameObject ? gameObject->GetScene() : nullptr; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (Scene* scene = GetScene()) scene->TreeChanged();
    if (!gameObject || !gameObject->IsActiveInHierarchy()) return;
    // Before the scene is loaded only the flag changes; no hook runs from here.
    if (!GetScene() || !GetScene()->IsLoaded()) return;
    if (value) {
        SceneLifecycle::ActivateComponent(*this);
    } else if (enableHookActive) {
        // OnDisable runs only while this flag is set, and clearing it first keeps a toggle from
        // inside the hook from running it twice for one enable.
        enableHookActive = false;
        SceneLifecycle::Guarded(*this, "OnDisable", [this] { OnDisable(); });
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && !pendingDestroy && gameObject && gameObject->IsActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene* scene = GetScene();
    // Only the object's activity counts here: a disabled component on an active object can still
    // start routines.
    if (!scene || !gameObject->IsActiveInHierarchy()) {
        Log::Warning("Cannot start a routine on inactive " + Describe());
        return {};
    }
    return scene->Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Scene* scene = GetScene()) scene->Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Scene* scene = GetScene()) scene->Routines().StopAllOf(*this);
}

bool Component::IsRoutineRunning(RoutineHandle handle) const {
    Scene* scene = GetScene();
    return scene && scene->Routines().IsRunning(handle);
}

void Component::DescribeState(nlohmann::ordered_json&) const {}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    // The demangler allocates its result with malloc, hence the free deleter; if it fails, the
    // mangled name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string result = status == 0 && demangled ? demangled.get() : mangled;
    // Only the class's own name: no namespaces (template arguments keep theirs).
    const size_t templateStart = result.find('<');
    // Searching back from the first '<' leaves scopes in template arguments alone:
    // "platform::Box<platform::Item>" becomes "Box<platform::Item>". With no '<' the whole name is
    // searched.
    const size_t lastScope = result.rfind("::", templateStart);
    if (lastScope != std::string::npos) result.erase(0, lastScope + 2);
    return result;
}

std::string Component::Describe() const {
    return (gameObject ? gameObject->Path() : std::string("(detached)")) + " (" + TypeName() + ")";
}

}  // namespace platform
