#pragma once
// Ties the art and mesh providers to the scene's catalogue for as long as the scene lives: registered
// when the component is created, taken out when it goes, so the process-wide registries never hold a
// provider that reads a catalogue already destroyed.
#include "platform/core/Component.h"
#include "platform/scene3d/MeshRegistry.h"

struct CatalogueData;
namespace platform {
class SpriteRegistry;
}

namespace art {

class SceneArt : public platform::ComponentOf<SceneArt> {
public:
    SceneArt(const CatalogueData& catalogue, platform::SpriteRegistry& registry,
             platform::MeshRegistry& meshes = platform::MeshRegistry::Current());
    // A copy registers nothing and so takes nothing out.
    SceneArt(const SceneArt& other);
    ~SceneArt() override;

    void OnCreate() override;

private:
    const CatalogueData* catalogue;
    platform::SpriteRegistry* registry;
    platform::MeshRegistry* meshes;
    bool registered = false;
};

}  // namespace art
