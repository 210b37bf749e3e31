#pragma once
// A node of the scene tree. Owns its children (ordered, found by index or name) and its components;
// has a name, an own and an effective active flag, a 3D transform and, for interface objects, a
// layout rectangle. Activation changes run the components' lifecycle hooks through the scene.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Rect.h"
#include "platform/core/Ref.h"

namespace platform {

class Scene;
class CloneMap;

class GameObject {
public:
    explicit GameObject(std::string name = "GameObject");
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Slash-separated names from the scene root, e.g. "Canvas/Pages/Inventory".
    std::string Path() const;

    GameObject* Parent() const { return parent; }
    Scene* GetScene() const { return scene; }

    size_t ChildCount() const { return children.size(); }
    // nullptr when the index is out of range.
    GameObject* Child(size_t index) const;
    GameObject* ChildNamed(std::string_view childName) const;
    // Follows slash-separated child names from here; nullptr when any step is missing.
    GameObject* Find(std::string_view path) const;
    size_t SiblingIndex() const;
    void SetSiblingIndex(size_t index);

    GameObject& AddChild(std::string childName);
    GameObject& AddChild(std::unique_ptr<GameObject> child);
    // Moves this object under another parent (at the end); its hooks run if its activity changes.
    void SetParent(GameObject& newParent);

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool value);

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *component;
        Attach(std::move(component));
        return result;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->pendingDestroy) return match;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> result;
        for (const auto& component : components)
            if (auto* match = dynamic_cast<T*>(component.get())) result.push_back(match);
        return result;
    }
    template <class T>
    T* GetComponentInChildren() const {
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children)
            if (T* found = child->GetComponentInChildren<T>()) return found;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* node = this; node; node = node->parent)
            if (T* found = node->GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // Sends a named message to every component of this object.
    void SendMessage(std::string_view message, int argument = 0);

    // A deep copy of this subtree (components included), not attached anywhere; no hooks run yet.
    std::unique_ptr<GameObject> Clone() const;

    glm::vec3 localPosition{0, 0, 0};
    glm::quat localRotation{1, 0, 0, 0};
    glm::vec3 localScale{1, 1, 1};
    RectLayout rect;

    // The rectangle on the canvas, with the scale of this object and its ancestors applied.
    Rect WorldRect() const;
    // The rectangle before any scale is applied, in the same units.
    Rect LocalRect() const;

    bool IsPendingDestroy() const { return pendingDestroy; }
    const LifeToken& Life() const { return life; }

private:
    friend class Scene;
    friend class SceneLifecycle;

    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<GameObject> Detach(GameObject& child);
    void SetSceneRecursive(Scene* value);
    void NotifyTreeChanged() const;
    std::unique_ptr<GameObject> CloneInto(CloneMap& map) const;

    std::string name;
    GameObject* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    bool activeSelf = true;
    bool pendingDestroy = false;
    LifeToken life;
};

// Shows or hides a part that may be missing (one a layout did not build).
inline void SetActiveIfPresent(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace platform
