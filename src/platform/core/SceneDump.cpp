/*
 * Builds one JSON value for an object and everything below it by recursion: each call writes the
 * object's own fields, lets each component add its state to its own entry, then nests the results
 * for the children. The ordered JSON type keeps keys in the order they are assigned.
 */
#include "platform/core/SceneDump.h"

#include "platform/core/GameObject.h"

namespace platform {

nlohmann::ordered_json DumpObject(const GameObject& object) {
    nlohmann::ordered_json out;
    out["name"] = object.Name();
    out["active"] = object.IsActiveSelf();
    out["activeInHierarchy"] = object.IsActiveInHierarchy();
    const Rect rect = object.WorldRect();
    out["rect"] = {{"x", rect.x}, {"y", rect.y}, {"width", rect.width}, {"height", rect.height}};
    nlohmann::ordered_json components = nlohmann::ordered_json::array();
    for (const auto& component : object.Components()) {
        nlohmann::ordered_json entry;
        entry["type"] = component->TypeName();
        entry["enabled"] = component->IsEnabled();
        component->DescribeState(entry);
        components.push_back(std::move(entry));
    }
    out["components"] = std::move(components);
    nlohmann::ordered_json children = nlohmann::ordered_json::array();
    // Inactive children are dumped as well; their flags tell them apart.
    for (size_t index = 0; index < object.ChildCount(); ++index) children.push_back(DumpObject(*object.Child(index)));
    out["children"] = std::move(children);
    return out;
}

}  // namespace platform
