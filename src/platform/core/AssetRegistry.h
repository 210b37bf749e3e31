#pragma once
// Resolves asset names (pictures, meshes) to data made on demand: providers register for a name
// prefix and are asked the first time a name is looked up; the result, found or not, is kept, so
// each asset is made at most once. A provider that throws or hands back an unusable asset
// (T::IsValid() false) counts as "none", with one log line for the throw. Safe to use from several
// threads: one lock covers the providers, the cache and the making, so each asset is made once and
// a provider never runs twice at the same time (a provider may look up other names).
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

// `Self` is the named registry deriving from this one, which gets its own current instance.
template <class T, class Self>
class AssetRegistry {
public:
    using Provider = std::function<std::optional<T>(std::string_view name)>;

    // The registry in use: the process-wide one unless another was made current.
    static Self& Current() {
        static Self processRegistry;
        return current ? *current : processRegistry;
    }
    // nullptr restores the process-wide one; the caller keeps `registry` alive until replaced.
    static void SetCurrent(Self* registry) { current = registry; }

    // The longest matching prefix wins; registering a prefix again replaces its provider. Assets
    // already made under the prefix are forgotten.
    void RegisterProvider(std::string prefix, Provider provider) {
        const std::lock_guard lock(guard);
        // Names asked for before the provider existed were cached as missing; let it make them now.
        Forget(prefix);
        for (Registration& registration : providers)
            if (registration.prefix == prefix) {
                registration.provider = std::move(provider);
                return;
            }
        providers.push_back({std::move(prefix), std::move(provider)});
    }

    // Drops the provider of exactly this prefix and the assets it made.
    void RemoveProvider(std::string_view prefix) {
        const std::lock_guard lock(guard);
        Forget(prefix);
        std::erase_if(providers, [&](const Registration& registration) { return registration.prefix == prefix; });
    }

    // A ready asset under an exact name; replaces what the name had.
    void Add(std::string name, T asset) {
        const std::lock_guard lock(guard);
        cache[std::move(name)] = asset.IsValid() ? Kept(std::move(asset)) : nullptr;
    }

    // The asset for `name`, or nullptr when no provider makes one.
    std::shared_ptr<const T> Find(std::string_view name) {
        const std::lock_guard lock(guard);
        const std::string key(name);
        if (auto found = cache.find(key); found != cache.end()) return found->second;
        std::shared_ptr<const T> asset;
        if (const Provider* provider = ProviderFor(name)) {
            try {
                if (std::optional<T> made = (*provider)(name); made && made->IsValid()) asset = Kept(std::move(*made));
            } catch (const std::exception& error) {
                Log::Error("Making '" + key + "' failed: " + error.what());
            }
        }
        cache.emplace(key, asset);
        return asset;
    }

private:
    struct Registration {
        std::string prefix;
        Provider provider;
    };

    // An asset that can get ready for use (a picture's smaller copies) does so here, on the
    // thread that made it.
    static std::shared_ptr<const T> Kept(T asset) {
        if constexpr (requires { asset.PrepareForUse(); }) asset.PrepareForUse();
        return std::make_shared<const T>(std::move(asset));
    }

    void Forget(std::string_view prefix) {
        std::erase_if(cache, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    }

    const Provider* ProviderFor(std::string_view name) const {
        const Registration* best = nullptr;
        for (const Registration& registration : providers)
            if (name.starts_with(registration.prefix) && (!best || registration.prefix.size() > best->prefix.size()))
                best = &registration;
        return best ? &best->provider : nullptr;
    }

    static inline Self* current = nullptr;
    std::recursive_mutex guard;
    std::vector<Registration> providers;
    std::unordered_map<std::string, std::shared_ptr<const T>> cache;
};

}  // namespace platform
