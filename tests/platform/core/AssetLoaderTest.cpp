#include "platform/core/AssetLoader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using platform::AssetLoader;

namespace {

// Records what the workers make; a closed gate holds a worker inside the name it is making.
class RecordingRegistry {
public:
    void Find(std::string_view name) {
        started = true;
        const std::lock_guard wait(gate);
        const std::lock_guard lock(guard);
        made.emplace_back(name);
    }
    std::vector<std::string> Made() {
        const std::lock_guard lock(guard);
        return made;
    }

    std::mutex gate;
    std::atomic<bool> started = false;

private:
    std::mutex guard;
    std::vector<std::string> made;
};

}  // namespace

TEST(AssetLoaderTest, EachNameIsMadeOnceAndTheLatestAskedFirst) {
    RecordingRegistry registry;
    AssetLoader<RecordingRegistry> loader(registry, 1);
    {
        std::unique_lock closed(registry.gate);
        loader.Request("a");
        while (!registry.started) std::this_thread::yield();
        // While "a" is being made: "b" is asked for again after "c", so it is the one on screen now.
        loader.Request("b");
        loader.Request("c");
        loader.Request("b");
        EXPECT_EQ(loader.Waiting(), 3u);
    }
    loader.WaitUntilIdle();
    EXPECT_EQ(registry.Made(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(loader.Waiting(), 0u);
}

// A frame's names come in the order it draws them (top left first), ahead of older ones.
TEST(AssetLoaderTest, AFramesNamesAreMadeInTheirOrderBeforeOlderOnes) {
    RecordingRegistry registry;
    AssetLoader<RecordingRegistry> loader(registry, 1);
    {
        std::unique_lock closed(registry.gate);
        loader.Request("first");
        while (!registry.started) std::this_thread::yield();
        loader.Request(std::vector<std::string>{"old", "older"});
        loader.Request(std::vector<std::string>{"top", "middle", "old", "bottom"});
    }
    loader.WaitUntilIdle();
    EXPECT_EQ(registry.Made(), (std::vector<std::string>{"first", "top", "middle", "old", "bottom", "older"}));
}

TEST(AssetLoaderTest, NoWorkerStartsBeforeTheFirstRequest) {
    RecordingRegistry registry;
    AssetLoader<RecordingRegistry> loader(registry);
    loader.WaitUntilIdle();
    EXPECT_FALSE(registry.started);
    loader.Request("a");
    loader.WaitUntilIdle();
    EXPECT_EQ(registry.Made(), std::vector<std::string>{"a"});
}

// A loader stopping (its renderer going) finishes the name it is on, as the registry keeps only
// whole assets, and makes none of the others still queued.
TEST(AssetLoaderTest, StoppingFinishesTheNameBeingMadeAndDropsTheQueue) {
    RecordingRegistry registry;
    auto loader = std::make_unique<AssetLoader<RecordingRegistry>>(registry, 1);
    std::unique_lock closed(registry.gate);
    loader->Request("a");
    while (!registry.started) std::this_thread::yield();
    loader->Request("b");
    loader->Request("c");
    loader->Stop();
    closed.unlock();
    loader.reset();
    EXPECT_EQ(registry.Made(), std::vector<std::string>{"a"});
}
