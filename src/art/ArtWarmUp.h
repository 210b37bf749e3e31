#pragma once
// Draws ahead on a worker thread the pictures the player is about to see — the shop's case icons
// and the icons of the first inventory entries — so that a page opened soon after start shows
// them rather than placeholder cards. Starts on the first frame, once the save is loaded, and runs
// only on idle processors; a picture the worker has not reached is made when first drawn, as any other.
// Under the registry's byte budget it stops at half of it.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class SpriteRegistry;
}

namespace art {

class ArtWarmUp : public platform::ComponentOf<ArtWarmUp> {
public:
    static constexpr size_t InventoryEntries = 60;

    explicit ArtWarmUp(platform::SpriteRegistry& registry);
    // A copy warms nothing up.
    ArtWarmUp(const ArtWarmUp& other) : ComponentOf(other), registry(other.registry) {}

    void OnFirstFrame() override;
    void OnDestroy() override;

    // The names, in the order they are made: what is on screen first comes first.
    std::vector<std::string> Names() const;
    // Blocks until the worker has made every picture (tests, tools).
    void Wait();

private:
    platform::SpriteRegistry* registry;
    // Stopped and joined when the component goes, which is before the catalogue and the art
    // providers it reads through (they were added to the scene before it).
    std::unique_ptr<std::jthread> worker;
};

}  // namespace art
