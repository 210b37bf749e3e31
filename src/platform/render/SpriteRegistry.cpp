/*
 * Maps sprite names to shared pictures, generating them on demand. Find answers from the cache
 * first, then asks the provider chosen by ProviderFor and stores the outcome, a null one included.
 * Changing the providers clears the cached names under that prefix, so later lookups see the
 * change.
 */
#include "platform/render/SpriteRegistry.h"

#include <exception>

#include "platform/core/Log.h"

namespace platform {

namespace {

SpriteRegistry* currentRegistry = nullptr;

}  // namespace

// The process-wide registry is built on the first call, even if another one is current then.
SpriteRegistry& SpriteRegistry::Current() {
    static SpriteRegistry processRegistry;
    return currentRegistry ? *currentRegistry : processRegistry;
}

void SpriteRegistry::SetCurrent(SpriteRegistry* registry) { currentRegistry = registry; }

// The sweep goes by prefix alone: registering "icon/" also forgets "icon/big/a", whichever
// provider made it.
void SpriteRegistry::RegisterProvider(std::string prefix, SpriteProvider provider) {
    // Names asked for before the provider existed were cached as missing; let it make them now.
    std::erase_if(cache, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    for (Registration& registration : providers)
        if (registration.prefix == prefix) {
            registration.provider = std::move(provider);
            return;
        }
    providers.push_back({std::move(prefix), std::move(provider)});
}

void SpriteRegistry::RemoveProvider(std::string_view prefix) {
    std::erase_if(cache, [&](const auto& entry) { return entry.first.starts_with(prefix); });
    std::erase_if(providers, [&](const Registration& registration) { return registration.prefix == prefix; });
}

// An invalid image is stored as null, so Find reports the name as missing without asking a
// provider.
void SpriteRegistry::Add(std::string name, PixelImage image) {
    auto picture = image.IsValid() ? std::make_shared<const PixelImage>(std::move(image)) : nullptr;
    cache[std::move(name)] = std::move(picture);
}

std::shared_ptr<const PixelImage> SpriteRegistry::Find(std::string_view name) {
    const std::string key(name);
    if (auto found = cache.find(key); found != cache.end()) return found->second;
    std::shared_ptr<const PixelImage> picture;
    if (const SpriteProvider* provider = ProviderFor(name)) {
        try {
            if (std::optional<PixelImage> made = (*provider)(name); made && made->IsValid())
                picture = std::make_shared<const PixelImage>(std::move(*made));
        } catch (const std::exception& error) {
            // The null result is still cached below, so a failing provider is not asked again for
            // this name at every draw.
            Log::Error("SpriteRegistry: making '" + key + "' failed: " + error.what());
        }
    }
    cache.emplace(key, picture);
    return picture;
}

// With "icon/" and "icon/big/" registered, "icon/big/a" goes to the second. The pointer leads into
// `providers`, so adding or removing a registration can invalidate it.
const SpriteProvider* SpriteRegistry::ProviderFor(std::string_view name) const {
    const Registration* best = nullptr;
    for (const Registration& registration : providers)
        if (name.starts_with(registration.prefix) && (!best || registration.prefix.size() > best->prefix.size()))
            best = &registration;
    return best ? &best->provider : nullptr;
}

}  // namespace platform
