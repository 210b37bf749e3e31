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
//
// Made assets may be kept within a byte budget (an asset that weighs itself: T::ByteSize()): past
// it, those looked up least recently are let go and made again when next asked for, since a
// provider makes the same asset for a name every time; one handed in ready (Add) is never let go,
// as nothing could make it again. Whoever still holds a let-go asset keeps it.
#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <list>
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
        ++revision;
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
        ++revision;
        std::erase_if(providers, [&](const Registration& registration) { return registration.prefix == prefix; });
    }

    // A ready asset under an exact name; replaces what the name had.
    void Add(std::string name, T asset) {
        std::shared_ptr<const T> kept = asset.IsValid() ? Kept(std::move(asset)) : nullptr;
        const std::lock_guard lock(guard);
        if (auto found = cache.find(name); found != cache.end()) Drop(found);
        cache.insert_or_assign(std::move(name), Entry{std::move(kept), 0, recency.end()});
        ++revision;
    }

    // Keeps made assets within `bytes` from now on (letting go of the least recently used at once);
    // nullopt keeps every one, as a registry does unless told otherwise.
    void SetByteBudget(std::optional<size_t> bytes) {
        const std::lock_guard lock(guard);
        budget = bytes;
        TrimToBudget();
    }
    std::optional<size_t> ByteBudget() const {
        const std::lock_guard lock(guard);
        return budget;
    }
    // What the kept assets weigh together.
    size_t BytesKept() const {
        const std::lock_guard lock(guard);
        return bytesKept;
    }
    // Goes up whenever what a name resolves to may have changed (a provider registered or removed,
    // an asset added), not when an asset is let go under the budget: one made again is the same.
    // A copy of an asset (a texture) made at the same revision is still good.
    uint64_t Revision() const {
        const std::lock_guard lock(guard);
        return revision;
    }

    // The asset for `name`, or nullptr when no provider makes one.
    std::shared_ptr<const T> Find(std::string_view name) {
        const std::string key(name);
        std::unique_lock lock(guard);
        for (;;) {
            if (auto found = cache.find(key); found != cache.end()) return Touched(found->second);
            if (!making.contains(key)) break;
            madeOne.wait(lock);
        }
        const std::shared_ptr<const Provider> provider = ProviderFor(name);
        if (!provider) {
            Keep(key, nullptr);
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
        std::shared_ptr<const T> found;
        if (auto existing = cache.find(key); existing != cache.end()) {
            found = Touched(existing->second);
        } else {
            found = asset;
            Keep(key, std::move(asset));
            TrimToBudget();
        }
        madeOne.notify_all();
        lock.unlock();
        if (!found) NoteMissing(key);
        return found;
    }

    // What `name` has been made into, without making it or waiting for it: nothing while it is not
    // made yet (or is being made), otherwise the asset (nullptr when nothing makes it).
    std::optional<std::shared_ptr<const T>> FindMade(std::string_view name) {
        const std::lock_guard lock(guard);
        if (auto found = cache.find(std::string(name)); found != cache.end()) return Touched(found->second);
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
    // A made asset and its place in the order of use (most recent first); names nothing makes
    // and added assets are not in that order, weigh nothing and are never let go.
    struct Entry {
        std::shared_ptr<const T> asset;
        size_t bytes = 0;
        std::list<std::string>::iterator used;
    };
    using Cache = std::unordered_map<std::string, Entry>;

    static size_t Weight(const T& asset) {
        if constexpr (requires { asset.ByteSize(); })
            return asset.ByteSize();
        else
            return 0;
    }

    const std::shared_ptr<const T>& Touched(Entry& entry) {
        if (entry.used != recency.end()) recency.splice(recency.begin(), recency, entry.used);
        return entry.asset;
    }

    void Keep(std::string key, std::shared_ptr<const T> asset) {
        Entry entry{nullptr, 0, recency.end()};
        if (asset) {
            entry.bytes = Weight(*asset);
            entry.used = recency.insert(recency.begin(), key);
            bytesKept += entry.bytes;
        }
        entry.asset = std::move(asset);
        cache.insert_or_assign(std::move(key), std::move(entry));
    }

    typename Cache::iterator Drop(typename Cache::iterator found) {
        if (found->second.used != recency.end()) {
            bytesKept -= found->second.bytes;
            recency.erase(found->second.used);
        }
        return cache.erase(found);
    }

    // The least recently used go first; the one used last always stays, however big.
    void TrimToBudget() {
        while (budget && bytesKept > *budget && recency.size() > 1) Drop(cache.find(recency.back()));
    }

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
        for (auto entry = cache.begin(); entry != cache.end();)
            entry = entry->first.starts_with(prefix) ? Drop(entry) : std::next(entry);
    }

    std::shared_ptr<const Provider> ProviderFor(std::string_view name) const {
        const Registration* best = nullptr;
        for (const Registration& registration : providers)
            if (name.starts_with(registration.prefix) && (!best || registration.prefix.size() > best->prefix.size()))
                best = &registration;
        return best ? best->provider : nullptr;
    }

    static inline Self* current = nullptr;
    mutable std::mutex guard;
    std::condition_variable madeOne;
    std::vector<Registration> providers;
    Cache cache;
    std::list<std::string> recency;
    std::unordered_set<std::string> making;
    std::optional<size_t> budget;
    size_t bytesKept = 0;
    uint64_t revision = 0;
};

}  // namespace platform
