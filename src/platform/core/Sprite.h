#pragma once
// A picture referred to by name. The renderer resolves the name through the art registry when it
// first draws it, so holding a sprite costs nothing until it is shown. An empty name is "no sprite".
#include <string>

namespace platform {

struct Sprite {
    std::string name;

    bool IsSet() const { return !name.empty(); }
    bool operator==(const Sprite&) const = default;
};

// A 3D mesh referred to by name, resolved the same lazy way (charm meshes, weapon models).
struct MeshRef {
    std::string name;

    bool IsSet() const { return !name.empty(); }
    bool operator==(const MeshRef&) const = default;
};

}  // namespace platform
