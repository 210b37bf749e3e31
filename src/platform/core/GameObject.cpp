#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "platform/core/CloneMap.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneLifecycle.h"

namespace platform {

GameObject::GameObject(std::string name) : name(std::move(name)) {}

GameObject::~GameObject() {
    // Last added, first gone, as with members: a component may rely on one added before it (a
    // worker reading the catalogue, providers registered over it) for as long as it lives.
    while (!components.empty()) components.pop_back();
}

std::string GameObject::Path() const {
    if (!parent) return name;
    if (!parent->parent) return name;  // a root object: the scene's hidden root is not named
    return parent->Path() + "/" + name;
}

GameObject* GameObject::Child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }

GameObject* GameObject::ChildNamed(std::string_view childName) const {
    for (const auto& child : children)
        if (child->name == childName) return child.get();
    return nullptr;
}

// Empty parts are skipped, so "/A//B/" finds the same object as "A/B", and an empty path returns
// this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) {
            node = node->ChildNamed(part);
            if (!node) return nullptr;
        }
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

size_t GameObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    auto found = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    return static_cast<size_t>(found - siblings.begin());
}

// The index is the final position: moving A to 2 in A, B, C, D leaves B, C, D after the erase and
// B, C, A, D after the insert. An index past the end means last.
void GameObject::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const size_t from = SiblingIndex();
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    auto self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    NotifyTreeChanged();
}

GameObject& GameObject::AddChild(std::string childName) {
    return AddChild(std::make_unique<GameObject>(std::move(childName)));
}

// Takes ownership of a non-null child. The whole subtree must know its scene before activation,
// because hooks that edit the tree reach the scene through that pointer.
GameObject& GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject& result = *child;
    child->parent = this;
    child->SetSceneRecursive(scene);
    children.push_back(std::move(child));
    NotifyTreeChanged();
    if (scene && scene->IsLoaded() && result.IsActiveInHierarchy()) SceneLifecycle::Activate(result);
    return result;
}

// The caller becomes the owner; dropping the result frees the subtree. Its scene pointer is left
// as it was, which SetParent then replaces.
std::unique_ptr<GameObject> GameObject::Detach(GameObject& child) {
    auto found = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    if (found == children.end()) return nullptr;
    std::unique_ptr<GameObject> result = std::move(*found);
    children.erase(found);
    result->parent = nullptr;
    NotifyTreeChanged();
    return result;
}

void GameObject::SetParent(GameObject& newParent) {
    if (!parent || &newParent == parent) return;
    for (const GameObject* node = &newParent; node; node = node->parent)
        if (node == this) return;  // would make the tree a loop
    const bool wasActive = IsActiveInHierarchy();
    std::unique_ptr<GameObject> self = parent->Detach(*this);
    self->parent = &newParent;
    self->SetSceneRecursive(newParent.scene);
    newParent.children.push_back(std::move(self));
    NotifyTreeChanged();
    const bool nowActive = IsActiveInHierarchy();
    if (!scene || !scene->IsLoaded() || wasActive == nowActive) return;
    if (nowActive)
        SceneLifecycle::Activate(*this);
    else
        SceneLifecycle::Deactivate(*this);
}

bool GameObject::IsActiveInHierarchy() const {
    for (const GameObject* node = this; node; node = node->parent)
        if (!node->activeSelf) return false;
    // A parentless object counts as active even outside a scene; a child in a tree without a scene
    // does not.
    return scene != nullptr || parent == nullptr;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    const bool wasActive = IsActiveInHierarchy();
    activeSelf = value;
    NotifyTreeChanged();
    const bool nowActive = IsActiveInHierarchy();
    if (!scene || !scene->IsLoaded() || wasActive == nowActive) return;
    if (nowActive)
        SceneLifecycle::Activate(*this);
    else
        SceneLifecycle::Deactivate(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    attached.gameObject = this;
    components.push_back(std::move(component));
    NotifyTreeChanged();
    if (scene && scene->IsLoaded() && IsActiveInHierarchy()) SceneLifecycle::ActivateComponent(attached);
}

void GameObject::SendMessage(std::string_view message, int argument) {
    // A handler may add components and make the vector reallocate, so the loop walks a copy of the
    // pointers.
    std::vector<Component*> targets;
    for (const auto& component : components) targets.push_back(component.get());
    for (Component* component : targets)
        SceneLifecycle::Guarded(*component, message, [&] { component->OnMessage(message, argument); });
}

void GameObject::NotifyTreeChanged() const {
    if (scene) scene->TreeChanged();
}

void GameObject::SetSceneRecursive(Scene* value) {
    scene = value;
    for (const auto& child : children) child->SetSceneRecursive(value);
}

// The first pass copies the subtree and records each original with its copy; the second calls
// OnCloned. The map must be complete by then, so that a component can look up an object copied
// after it.
std::unique_ptr<GameObject> GameObject::Clone() const {
    CloneMap map;
    std::unique_ptr<GameObject> copy = CloneInto(map);
    std::vector<GameObject*> pending{copy.get()};
    while (!pending.empty()) {
        GameObject* node = pending.back();
        pending.pop_back();
        for (const auto& component : node->components) component->OnCloned(map);
        for (const auto& child : node->children) pending.push_back(child.get());
    }
    return copy;
}

std::unique_ptr<GameObject> GameObject::CloneInto(CloneMap& map) const {
    auto copy = std::make_unique<GameObject>(name);
    map.Add(this, copy.get());
    copy->activeSelf = activeSelf;
    copy->localPosition = localPosition;
    copy->localRotation = localRotation;
    copy->localScale = localScale;
    copy->rect = rect;
    // Filling the lists directly, without Attach or AddChild, keeps activation hooks out. Parts
    // awaiting destruction are neither copied nor mapped.
    for (const auto& component : components) {
        if (component->pendingDestroy) continue;
        std::unique_ptr<Component> componentCopy = component->Clone();
        componentCopy->gameObject = copy.get();
        map.Add(component.get(), componentCopy.get());
        copy->components.push_back(std::move(componentCopy));
    }
    for (const auto& child : children) {
        if (child->pendingDestroy) continue;
        std::unique_ptr<GameObject> childCopy = child->CloneInto(map);
        childCopy->parent = copy.get();
        copy->children.push_back(std::move(childCopy));
    }
    return copy;
}

Rect GameObject::LocalRect() const {
    const Rect canvas = scene ? scene->Space().Bounds() : Rect{0, 0, Scene::CanvasWidth, Scene::CanvasHeight};
    const Rect parentRect = parent && parent->parent ? parent->LocalRect() : canvas;
    return rect.Place(parentRect);
}

Rect GameObject::WorldRect() const {
    // Rectangles are placed without scale; then each object's scale, from this one up to the root,
    // shrinks or grows everything inside it around its own pivot.
    const Rect local = LocalRect();
    glm::vec2 low{local.x, local.y};
    glm::vec2 high{local.x + local.width, local.y + local.height};
    // At scale 0.5 around the pivot (1080, 540), corners (1030, 490) and (1130, 590) become (1055,
    // 515) and (1105, 565). The loop stops before the topmost object, whose scale is ignored.
    for (const GameObject* node = this; node && node->parent; node = node->parent) {
        if (node->localScale.x == 1 && node->localScale.y == 1) continue;
        const Rect nodeRect = node->LocalRect();
        const glm::vec2 pivot{nodeRect.x + nodeRect.width * node->rect.pivot.x,
                              nodeRect.y + nodeRect.height * node->rect.pivot.y};
        const glm::vec2 scale{node->localScale.x, node->localScale.y};
        low = pivot + (low - pivot) * scale;
        high = pivot + (high - pivot) * scale;
    }
    // A negative scale swaps the corners; min and abs restore a lower-left origin and a size that
    // is not negative.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
}

}  // namespace platform
