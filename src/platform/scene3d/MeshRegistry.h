#pragma once
// Resolves mesh names (MeshRef) to mesh data, made on demand by providers registered for a name
// prefix; the 3D pass uses MeshRegistry::Current().
#include "platform/core/AssetRegistry.h"
#include "platform/scene3d/MeshData.h"

namespace platform {

class MeshRegistry : public AssetRegistry<MeshData, MeshRegistry> {};

using MeshProvider = MeshRegistry::Provider;

}  // namespace platform
