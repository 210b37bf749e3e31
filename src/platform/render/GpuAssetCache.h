#pragma once
// GPU copies of named assets (textures of sprites, buffers of meshes): one per name, uploaded from
// the registry's data the first time it is drawn, uploaded again when the registry's revision has
// moved on since (what the name resolves to may have changed), and dropped when it has not been
// drawn for a while, or at once past a byte budget when one is set (the least recently drawn first,
// never one drawn in the frame just ended). A copy keeps no hold on the data it came from, so the registry may let that
// go under its byte budget; a name drawn from its copy is not even looked up there.
//
// Loaded immediately, an asset is made on the spot and uploaded at once (tools, tests). Loaded in
// the background, an asset not made yet goes to workers and the look-up says it is pending; made
// ones are uploaded on the drawing thread, at most `uploadBudget` bytes a frame (a frame's first
// upload always goes, however big), so no frame waits for a screenful of new pictures.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/AssetLoader.h"

namespace platform {

enum class AssetLoading { Immediate, InBackground };

template <class Registry, class Asset, class Gpu>
class GpuAssetCache {
public:
    static constexpr int64_t KeepFrames = 600;
    // About a dozen icons with their mipmaps: a few milliseconds of a software driver's frame.
    static constexpr size_t DefaultUploadBudget = size_t{4} << 20;
    using Upload = Gpu (*)(const Asset&);
    using Weigh = size_t (*)(const Asset&);

    struct Lookup {
        const Gpu* gpu = nullptr;  // nullptr when nothing usable is uploaded under the name
        bool pending = false;      // it (or a newer copy of it) is on its way
    };

    GpuAssetCache(Registry& registry, Upload upload, Weigh weigh, int workers)
        : registry(registry), upload(upload), weigh(weigh), loader(registry, workers) {}

    void SetLoading(AssetLoading mode) { loading = mode; }
    void SetUploadBudget(size_t bytesPerFrame) { uploadBudget = bytesPerFrame; }
    // What the uploaded copies may weigh together (as `weigh` counts them); nullopt: no limit.
    void SetByteBudget(std::optional<size_t> bytes) { byteBudget = bytes; }
    size_t BytesUploaded() const { return bytesUploaded; }

    // nullptr when the registry knows nothing usable under the name, or it is not ready yet.
    const Gpu* Find(std::string_view name) { return Look(name).gpu; }

    Lookup Look(std::string_view name) {
        const uint64_t revision = registry.Revision();
        auto found = entries.find(name);
        if (found != entries.end() && found->second.uploaded && found->second.revision == revision) {
            found->second.lastUsed = frame;
            return {&found->second.gpu, false};
        }
        std::shared_ptr<const Asset> data;
        if (loading == AssetLoading::Immediate) {
            data = registry.Find(name);
        } else if (auto made = registry.FindMade(name)) {
            data = std::move(*made);
        } else {
            return Pending(name, Request::Make);
        }
        if (!data) {
            if (found != entries.end()) {
                bytesUploaded -= found->second.bytes;
                entries.erase(found);
            }
            return {};
        }
        if (loading == AssetLoading::InBackground && !TakeFromBudget(*data)) return Pending(name, Request::Upload);
        if (found == entries.end()) found = entries.emplace(std::string(name), Entry{}).first;
        Store(found->second, *data, revision);
        return {&found->second.gpu, false};
    }

    // What Look would find now, without making, uploading or asking for anything: pending when it
    // would upload or ask for the asset (a name made into nothing is not pending).
    Lookup Peek(std::string_view name) {
        auto found = entries.find(name);
        const bool uploaded = found != entries.end() && found->second.uploaded;
        if (uploaded && found->second.revision == registry.Revision()) return {&found->second.gpu, false};
        const Gpu* shown = uploaded ? &found->second.gpu : nullptr;
        if (auto made = registry.FindMade(name); made && !*made) return {};
        return {shown, true};
    }

    // Waits for the workers and uploads, whatever the budget, everything the last frame found
    // pending; false when nothing was. A still picture (a screenshot) draws again until false.
    bool FinishPending() {
        if (lastPending.empty()) return false;
        loader.WaitUntilIdle();
        const uint64_t revision = registry.Revision();
        for (const std::string& name : lastPending) {
            Entry& entry = entries[name];
            if (entry.uploaded && entry.revision == revision) continue;
            if (std::shared_ptr<const Asset> data = registry.Find(name)) {
                Store(entry, *data, revision);
            } else {
                bytesUploaded -= entry.bytes;
                entries.erase(name);
            }
        }
        lastPending.clear();
        return true;
    }

    // Blocks until the workers have made every name asked for (tests).
    void WaitForWorkers() { loader.WaitUntilIdle(); }
    // How many names the last frame drew without their asset, waiting for it.
    size_t PendingCount() const { return lastPending.size(); }

    void EndFrame() {
        loader.Request(toMake);
        toMake.clear();
        ++frame;
        uploadedBytes = 0;
        uploadsThisFrame = 0;
        lastPending = std::move(pending);
        pending.clear();
        if (byteBudget && bytesUploaded > *byteBudget) TrimToBudget();
        if (frame % 60 != 0) return;
        std::erase_if(entries, [&](const auto& entry) {
            const bool old = frame - entry.second.lastUsed > KeepFrames;
            if (old) bytesUploaded -= entry.second.bytes;
            return old;
        });
    }

private:
    struct Entry {
        Gpu gpu;
        bool uploaded = false;
        uint64_t revision = 0;  // the registry's when it was uploaded
        int64_t lastUsed = 0;
        size_t bytes = 0;
    };

    void TrimToBudget() {
        std::vector<std::pair<int64_t, std::string>> byAge;
        for (const auto& [name, entry] : entries)
            if (entry.lastUsed < frame - 1) byAge.emplace_back(entry.lastUsed, name);
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [lastUsed, name] : byAge) {
            if (bytesUploaded <= *byteBudget) return;
            const auto found = entries.find(name);
            bytesUploaded -= found->second.bytes;
            entries.erase(found);
        }
    }

    void Store(Entry& entry, const Asset& data, uint64_t revision) {
        bytesUploaded -= entry.bytes;
        entry.bytes = weigh(data);
        bytesUploaded += entry.bytes;
        entry.gpu = upload(data);
        entry.uploaded = true;
        entry.revision = revision;
        entry.lastUsed = frame;
    }
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    enum class Request { Make, Upload };

    // Until its new copy is up, a name already uploaded keeps showing the old one. Names to make
    // go to the workers at the end of the frame, in the order the frame drew them.
    Lookup Pending(std::string_view name, Request request) {
        if (pending.emplace(name).second && request == Request::Make) toMake.emplace_back(name);
        auto found = entries.find(name);
        if (found == entries.end() || !found->second.uploaded) return {nullptr, true};
        found->second.lastUsed = frame;
        return {&found->second.gpu, true};
    }

    bool TakeFromBudget(const Asset& data) {
        const size_t bytes = weigh(data);
        if (uploadsThisFrame > 0 && uploadedBytes + bytes > uploadBudget) return false;
        uploadedBytes += bytes;
        ++uploadsThisFrame;
        return true;
    }

    Registry& registry;
    Upload upload;
    Weigh weigh;
    AssetLoading loading = AssetLoading::Immediate;
    size_t uploadBudget = DefaultUploadBudget;
    size_t uploadedBytes = 0;
    std::optional<size_t> byteBudget;
    size_t bytesUploaded = 0;
    int uploadsThisFrame = 0;
    std::unordered_map<std::string, Entry, NameHash, std::equal_to<>> entries;
    std::unordered_set<std::string, NameHash, std::equal_to<>> pending;
    std::unordered_set<std::string, NameHash, std::equal_to<>> lastPending;
    std::vector<std::string> toMake;
    int64_t frame = 0;
    // Last: its workers stop before anything above goes.
    AssetLoader<Registry> loader;
};

}  // namespace platform
