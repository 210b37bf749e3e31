#pragma once
// Resolves asset names (pictures, meshes) to data made on demand: providers register for a name
// prefix and are asked the first time a name is looked up; the result, found or not, is kept, so
// each asset is made at most once. A provider that throws or hands back an unusable asset
// (T::IsValid() false) counts as "none", with one log line for the throw.
//
// Safe to use from several threads. Assets are made outside the lock, so a thread drawing ahead
// never holds up another that needs a different asset now; a thread asking for a name that is
// being made waits for it. Providers must therefore be safe to call from two threads at once.
// Registering or removing a prefix waits until nothing under it is being made, so a provider is
// never running after its removal returns.
#include <algorithm>
#include <condition_variable>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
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
        std::unique_lock lock(guard);
        WaitUntilNothingMade(lock, prefix);
        // Names asked for before the provider existed were cached as missing; let it make them now.
        Forget(prefix);
        for (Registration& registration : providers)
            if (registration.prefix == prefix) {
                registration.provider = std::make_shared<const Provider>(std::move(provider));
                return;
            }
        providers.push_back({std::move(prefix), std::make_shared<const Provider>(std::move(provider))});
    }

    // Drops the provider of exactly this prefix and the assets it made.
    void RemoveProvider(std::string_view prefix) {
        std::unique_lock lock(guard);
        WaitUntilNothingMade(lock, prefix);
        Forget(prefix);
        std::erase_if(providers, [&](const Registration& registration) { return registration.prefix == prefix; });
    }

    // A ready asset under an exact name; replaces what the name had.
    void Add(std::string name, T asset) {
        std::shared_ptr<const T> kept = asset.IsValid() ? Kept(std::move(asset)) : nullptr;
        const std::lock_guard lock(guard);
        cache[std::move(name)] = std::move(kept);
    }

    // The asset for `name`, or nullptr when no provider makes one.
    std::shared_ptr<const T> Find(std::string_view name) {
        const std::string key(name);
        std::unique_lock lock(guard);
        for (;;) {
            if (auto found = cache.find(key); found != cache.end()) return found->second;
            if (!making.contains(key)) break;
            madeOne.wait(lock);
        }
        const std::shared_ptr<const Provider> provider = ProviderFor(name);
        if (!provider) {
            cache.emplace(key, nullptr);
            lock.unlock();
            NoteMissing(key);
            return nullptr;
        }
        making.insert(key);
        lock.unlock();
        std::shared_ptr<const T> asset = Make(*provider, key);
        lock.lock();
        making.erase(key);
        // Add() may have put a ready asset under the name meanwhile; that one stays.
        const auto [entry, inserted] = cache.emplace(key, std::move(asset));
        madeOne.notify_all();
        std::shared_ptr<const T> found = entry->second;
        lock.unlock();
        if (!found) NoteMissing(key);
        return found;
    }

    // What `name` has been made into, without making it or waiting for it: nothing while it is not
    // made yet (or is being made), otherwise the asset (nullptr when nothing makes it).
    std::optional<std::shared_ptr<const T>> FindMade(std::string_view name) {
        const std::lock_guard lock(guard);
        if (auto found = cache.find(std::string(name)); found != cache.end()) return found->second;
        return std::nullopt;
    }

private:
    // Once per name, as the miss is kept: a registry that wants to hear of names nothing makes
    // (a misspelt picture) says so with a static ReportMissing of its own.
    static void NoteMissing(const std::string& key) {
        if constexpr (requires { Self::ReportMissing(key); }) Self::ReportMissing(key);
    }

    struct Registration {
        std::string prefix;
        std::shared_ptr<const Provider> provider;
    };

    // An asset that can get ready for use (a picture's smaller copies) does so here, on the
    // thread that made it.
    static std::shared_ptr<const T> Kept(T asset) {
        if constexpr (requires { asset.PrepareForUse(); }) asset.PrepareForUse();
        return std::make_shared<const T>(std::move(asset));
    }

    static std::shared_ptr<const T> Make(const Provider& provider, const std::string& key) {
        try {
            if (std::optional<T> made = provider(key); made && made->IsValid()) return Kept(std::move(*made));
        } catch (const std::exception& error) {
            Log::Error("Making '" + key + "' failed: " + error.what());
        }
        return nullptr;
    }

    void WaitUntilNothingMade(std::unique_lock<std::mutex>& lock, std::string_view prefix) {
        madeOne.wait(lock, [&] {
            return std::none_of(making.begin(), making.end(),
                                [&](const std::string& key) { return key.starts_with(prefix); });
        });
    }

    void Forget(std::string_view prefix) {
        std::erase_if(cache, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    }

    std::shared_ptr<const Provider> ProviderFor(std::string_view name) const {
        const Registration* best = nullptr;
        for (const Registration& registration : providers)
            if (name.starts_with(registration.prefix) && (!best || registration.prefix.size() > best->prefix.size()))
                best = &registration;
        return best ? best->provider : nullptr;
    }

    static inline Self* current = nullptr;
    std::mutex guard;
    std::condition_variable madeOne;
    std::vector<Registration> providers;
    std::unordered_map<std::string, std::shared_ptr<const T>> cache;
    std::unordered_set<std::string> making;
};

}  // namespace platform
