#include "scene/common/CanvasLayers.h"

namespace scene {

platform::GameObject& CanvasLayers::Place(Layer layer, platform::GameObject& object) {
    if (object.Parent() != canvas) object.SetParent(*canvas);
    // The object goes right after the topmost root on this layer or any below it.
    const platform::GameObject* below = nullptr;
    for (size_t i = Index(layer) + 1; i-- > 0 && !below;)
        for (const platform::GameObject* root : placed[i])
            if (root != &object && root->Parent() == canvas) below = root;
    const size_t from = object.SiblingIndex();
    size_t to = 0;
    if (below) {
        const size_t anchor = below->SiblingIndex();
        to = from < anchor ? anchor : anchor + 1;
    }
    object.SetSiblingIndex(to);
    placed[Index(layer)].push_back(&object);
    return object;
}

}  // namespace scene
