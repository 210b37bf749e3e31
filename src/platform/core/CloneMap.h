#pragma once
// The correspondence between an original subtree and its copy, so copied components can point at
// the copies of the objects and components they referred to. References leaving the subtree stay.
#include <unordered_map>

namespace platform {

class GameObject;
class Component;

class CloneMap {
public:
    void Add(const GameObject* original, GameObject* copy) { objects[original] = copy; }
    void Add(const Component* original, Component* copy) { components[original] = copy; }

    GameObject* Remap(GameObject* original) const {
        auto found = objects.find(original);
        return found == objects.end() ? original : found->second;
    }
    template <class T>
    T* Remap(T* original) const {
        auto found = components.find(original);
        return found == components.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const GameObject*, GameObject*> objects;
    std::unordered_map<const Component*, Component*> components;
};

}  // namespace platform
