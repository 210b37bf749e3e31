#pragma once
// GPU copies of named assets (textures of sprites, buffers of meshes): one per name, uploaded from
// the registry's data the first time it is drawn, uploaded again when the registry hands out
// different data for the name, and dropped when it has not been drawn for a while.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {

template <class Registry, class Asset, class Gpu>
class GpuAssetCache {
public:
    static constexpr int64_t KeepFrames = 600;
    using Upload = Gpu (*)(const Asset&);

    GpuAssetCache(Registry& registry, Upload upload) : registry(registry), upload(upload) {}

    // nullptr when the registry knows nothing usable under the name.
    const Gpu* Find(std::string_view name) {
        std::shared_ptr<const Asset> data = registry.Find(name);
        if (!data) return nullptr;
        Entry& entry = entries[std::string(name)];
        if (entry.source != data) {
            entry.gpu = upload(*data);
            entry.source = std::move(data);
        }
        entry.lastUsed = frame;
        return &entry.gpu;
    }

    void EndFrame() {
        ++frame;
        if (frame % 60 != 0) return;
        std::erase_if(entries, [&](const auto& entry) { return frame - entry.second.lastUsed > KeepFrames; });
    }

private:
    struct Entry {
        std::shared_ptr<const Asset> source;
        Gpu gpu;
        int64_t lastUsed = 0;
    };

    Registry& registry;
    Upload upload;
    std::unordered_map<std::string, Entry> entries;
    int64_t frame = 0;
};

}  // namespace platform
