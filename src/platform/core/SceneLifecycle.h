#pragma once
// The lifecycle rules shared by the scene and its objects: which hooks run when an object or a
// component becomes active or inactive, each guarded so that an exception ends only that hook.
#include <functional>
#include <string_view>

namespace platform {

class Component;
class GameObject;

class SceneLifecycle {
public:
    // Calls `hook` on the component; an exception is logged with the hook's name and swallowed.
    static void Guarded(Component& component, std::string_view hookName, const std::function<void()>& hook);

    // The subtree became active: creation hooks where not yet run, then enable hooks, object by object.
    static void Activate(GameObject& object);
    // The subtree became inactive: disable hooks, and its routines end.
    static void Deactivate(GameObject& object);
    static void ActivateComponent(Component& component);
    static void DeactivateComponent(Component& component);
    // Disable and destroy hooks of the whole subtree before it is freed.
    static void DestroySubtree(GameObject& object);
    static void DestroyComponent(Component& component);
};

}  // namespace platform
