#pragma once
// Resolves sprite names to pixels. Art is made on demand: providers register for a name prefix
// ("icon/", "badge/") and are asked the first time a name is drawn; the result, found or not, is
// kept, so each picture is generated at most once. The renderer uses SpriteRegistry::Current().
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/PixelImage.h"

namespace platform {

using SpriteProvider = std::function<std::optional<PixelImage>(std::string_view name)>;

class SpriteRegistry {
public:
    // The registry in use: the process-wide one unless another was made current.
    static SpriteRegistry& Current();
    // nullptr restores the process-wide one; the caller keeps `registry` alive until replaced.
    static void SetCurrent(SpriteRegistry* registry);

    // The longest matching prefix wins; registering a prefix again replaces its provider. Pictures
    // already made under the prefix are forgotten.
    void RegisterProvider(std::string prefix, SpriteProvider provider);
    // Drops the provider of exactly this prefix and the pictures it made.
    void RemoveProvider(std::string_view prefix);
    // A ready picture under an exact name; replaces what the name had.
    void Add(std::string name, PixelImage image);

    // The picture for `name`, or nullptr when no provider makes one (or it made an invalid one).
    std::shared_ptr<const PixelImage> Find(std::string_view name);

private:
    struct Registration {
        std::string prefix;
        SpriteProvider provider;
    };

    const SpriteProvider* ProviderFor(std::string_view name) const;

    std::vector<Registration> providers;
    std::unordered_map<std::string, std::shared_ptr<const PixelImage>> cache;
};

}  // namespace platform
