#include "platform/image/SpriteRegistry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/core/Log.h"

using namespace platform;

namespace {

// Every byte gets the same value, so reading rgba[0] is enough to tell which provider or call
// supplied a picture.
PixelImage Solid(uint8_t value, int size = 2) {
    PixelImage image(size, size);
    std::fill(image.rgba.begin(), image.rgba.end(), value);
    return image;
}

}  // namespace

TEST(SpriteRegistryTest, TheLongestMatchingPrefixMakesThePicture) {
    SpriteRegistry registry;
    registry.RegisterProvider("icon/", [](std::string_view) { return std::optional(Solid(1)); });
    // Registered after the shorter prefix that also matches, so the more specific one must win by
    // length and not by being first.
    registry.RegisterProvider("icon/knife/", [](std::string_view) { return std::optional(Solid(2)); });
    EXPECT_EQ(registry.Find("icon/knife/Karambit")->rgba[0], 2);
    EXPECT_EQ(registry.Find("icon/AK")->rgba[0], 1);
    EXPECT_EQ(registry.Find("badge/1"), nullptr);
}

TEST(SpriteRegistryTest, EachNameIsMadeOnceFoundOrNot) {
    SpriteRegistry registry;
    int calls = 0;
    registry.RegisterProvider("art/", [&](std::string_view name) {
        ++calls;
        return name == "art/missing" ? std::nullopt : std::optional(Solid(9));
    });
    const auto first = registry.Find("art/a");
    EXPECT_EQ(registry.Find("art/a"), first);
    EXPECT_EQ(registry.Find("art/missing"), nullptr);
    EXPECT_EQ(registry.Find("art/missing"), nullptr);
    // One call for each of the two names: the second request for "art/missing" is answered from
    // the remembered failure.
    EXPECT_EQ(calls, 2);
}

TEST(SpriteRegistryTest, ALateProviderGetsNamesAskedForBeforeIt) {
    SpriteRegistry registry;
    // This miss is remembered, so registering a provider has to make the registry ask again for
    // names under its prefix.
    EXPECT_EQ(registry.Find("late/x"), nullptr);
    registry.RegisterProvider("late/", [](std::string_view) { return std::optional(Solid(5)); });
    ASSERT_NE(registry.Find("late/x"), nullptr);
}

TEST(SpriteRegistryTest, BadPicturesAndThrowingProvidersGiveNothing) {
    SpriteRegistry registry;
    registry.RegisterProvider("bad/", [](std::string_view name) -> std::optional<PixelImage> {
        if (name == "bad/throws") throw std::runtime_error("no palette");
        PixelImage broken(4, 4);
        // A 4x4 picture needs 64 bytes; with three left, its size and data disagree and the
        // registry must turn it down.
        broken.rgba.resize(3);
        return broken;
    });
    Log::ClearRecent();
    EXPECT_EQ(registry.Find("bad/short"), nullptr);
    EXPECT_EQ(registry.Find("bad/throws"), nullptr);
    EXPECT_TRUE(Log::Contains("no palette"));
    registry.Add("bad/added", PixelImage(0, 0));
    EXPECT_EQ(registry.Find("bad/added"), nullptr);
}

TEST(SpriteRegistryTest, AddedPicturesReplaceWhatTheNameHad) {
    SpriteRegistry registry;
    registry.Add("logo", Solid(1));
    // Holding this pointer keeps the replaced picture alive, so its address cannot be reused and
    // the inequality below is meaningful.
    const auto first = registry.Find("logo");
    registry.Add("logo", Solid(7));
    EXPECT_NE(registry.Find("logo"), first);
    EXPECT_EQ(registry.Find("logo")->rgba[0], 7);
}

TEST(SpriteRegistryTest, CurrentCanBeReplacedAndRestored) {
    SpriteRegistry& processWide = SpriteRegistry::Current();
    SpriteRegistry own;
    SpriteRegistry::SetCurrent(&own);
    EXPECT_EQ(&SpriteRegistry::Current(), &own);
    // Null brings back the process-wide registry. It has to happen before `own` goes out of scope,
    // or the current registry would be a dangling pointer.
    SpriteRegistry::SetCurrent(nullptr);
    EXPECT_EQ(&SpriteRegistry::Current(), &processWide);
}

TEST(SpriteRegistryTest, ThreadsAskingForTheSameNamesGetOnePictureMadeOnceEach) {
    SpriteRegistry registry;
    std::atomic<int> made = 0;
    registry.RegisterProvider("icon/", [&](std::string_view name) {
        ++made;
        // Makes each picture slow enough for the other threads to ask for the same name while it
        // is still being made.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return std::optional(Solid(static_cast<uint8_t>(name.size())));
    });
    constexpr int Names = 20;
    std::vector<std::vector<std::shared_ptr<const PixelImage>>> seen(4);
    {
        // The threads join at the end of this block, so the counter and the lists are complete
        // when read below. Each thread fills its own list, and the outer vector does not grow, so
        // the captured references stay valid.
        std::vector<std::jthread> askers;
        for (auto& pictures : seen)
            askers.emplace_back([&registry, &pictures] {
                for (int i = 0; i < Names; ++i) pictures.push_back(registry.Find("icon/" + std::to_string(i)));
            });
    }
    EXPECT_EQ(made, Names);
    // Compares pointers, not pixels: every thread must have received the same shared object for
    // each name.
    for (const auto& pictures : seen) EXPECT_EQ(pictures, seen[0]);
}

// A thread drawing ahead must not hold up one that needs another picture now, and a provider must
// not be running any more once its removal has returned (it may read data about to be freed).
TEST(SpriteRegistryTest, MakingOnePictureBlocksNeitherOtherNamesNorOutlivesItsProvidersRemoval) {
    SpriteRegistry registry;
    std::mutex gate;
    // Held by this thread from the start, so the slow provider stops at its lock until the gate is
    // opened further down.
    std::unique_lock closed(gate);
    std::atomic<bool> slowStarted = false, slowFinished = false;
    registry.RegisterProvider("slow/", [&](std::string_view) {
        slowStarted = true;
        const std::lock_guard wait(gate);
        slowFinished = true;
        return std::optional(Solid(1));
    });
    registry.RegisterProvider("fast/", [](std::string_view) { return std::optional(Solid(2)); });
    std::jthread ahead([&] { registry.Find("slow/a"); });
    while (!slowStarted) std::this_thread::yield();
    // If the registry kept a lock while a provider runs, this call would wait for the slow
    // picture, which waits for the gate held here, and the test would hang.
    EXPECT_EQ(registry.Find("fast/b")->rgba[0], 2) << "held up by the slow picture";
    std::atomic<bool> removed = false;
    std::jthread remover([&] {
        registry.RemoveProvider("slow/");
        removed = true;
        EXPECT_TRUE(slowFinished) << "the provider was still running after its removal returned";
    });
    // Gives the remover time to enter RemoveProvider, which must still be waiting for the running
    // provider when `removed` is read.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_FALSE(removed);
    // Has to be explicit: the two threads are declared after `closed`, so their joins come before
    // its destructor and would otherwise wait forever for the provider.
    closed.unlock();
}

TEST(SpriteRegistryTest, ANameNothingMakesIsLoggedOnceAsAWarning) {
    SpriteRegistry registry;
    registry.RegisterProvider(
        "art/", [](std::string_view name) { return name == "art/glow" ? std::optional(Solid(9)) : std::nullopt; });
    Log::ClearRecent();
    registry.Find("art/glow");
    for (int i = 0; i < 3; ++i) {
        registry.Find("art/glw");       // a provider that makes nothing of it
        registry.Find("icons/case-1");  // no provider at all
    }
    std::vector<std::string> warnings;
    for (const LogLine& line : Log::Recent())
        if (line.level == LogLevel::Warning) warnings.push_back(line.text);
    EXPECT_EQ(warnings,
              (std::vector<std::string>{"No picture is made for 'art/glw'", "No picture is made for 'icons/case-1'"}));
}

TEST(SpriteRegistryTest, FindMadeNeitherMakesNorWaitsAndTellsMissingFromNotYetMade) {
    SpriteRegistry registry;
    int made = 0;
    registry.RegisterProvider("icon/", [&](std::string_view) {
        ++made;
        return std::optional(Solid(3));
    });
    EXPECT_FALSE(registry.FindMade("icon/a").has_value());
    EXPECT_EQ(made, 0);
    registry.Find("icon/a");
    ASSERT_TRUE(registry.FindMade("icon/a").has_value());
    EXPECT_EQ((*registry.FindMade("icon/a"))->rgba[0], 3);
    registry.Find("nobody/x");
    ASSERT_TRUE(registry.FindMade("nobody/x").has_value());
    EXPECT_EQ(*registry.FindMade("nobody/x"), nullptr);
}

// Pictures of 2x2 with their 1x1 copy (20 bytes) under a budget of three: the least recently looked up goes first, is
// made again, the same, when asked for, and whoever still held it keeps its copy.
TEST(SpriteRegistryTest, UnderAByteBudgetTheLeastRecentlyUsedPictureGoesAndIsMadeAgainTheSame) {
    SpriteRegistry registry;
    std::vector<std::string> made;
    registry.RegisterProvider("art/", [&](std::string_view name) {
        made.emplace_back(name);
        return std::optional(Solid(static_cast<uint8_t>(name.back())));
    });
    constexpr size_t Picture = 20;
    registry.SetByteBudget(3 * Picture);
    const auto a = registry.Find("art/a");
    registry.Find("art/b");
    registry.Find("art/c");
    EXPECT_EQ(registry.BytesKept(), 3 * Picture);
    registry.Find("art/a");  // now b is the least recently used
    registry.Find("art/d");
    EXPECT_EQ(registry.BytesKept(), 3 * Picture);
    EXPECT_EQ(registry.FindMade("art/b"), std::nullopt) << "let go, as if never made";
    EXPECT_TRUE(registry.FindMade("art/a").has_value());
    EXPECT_EQ(made, (std::vector<std::string>{"art/a", "art/b", "art/c", "art/d"}));

    const auto b = registry.Find("art/b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->rgba, Solid('b').rgba) << "made again identically";
    EXPECT_EQ(made.back(), "art/b");
    EXPECT_EQ(registry.FindMade("art/c"), std::nullopt);
    EXPECT_EQ(a->rgba, Solid('a').rgba) << "a holder's copy outlives nothing";

    // A tighter budget lets go at once; the one used last stays, however big.
    registry.SetByteBudget(1);
    EXPECT_EQ(registry.BytesKept(), Picture);
    EXPECT_TRUE(registry.FindMade("art/b").has_value());
    registry.SetByteBudget(std::nullopt);
    for (const char* name : {"art/e", "art/f", "art/g"}) registry.Find(name);
    EXPECT_EQ(registry.BytesKept(), 4 * Picture) << "no budget keeps everything";
}

TEST(SpriteRegistryTest, AnAddedPictureIsNeverLetGoAndEveryChangeOfWhatNamesMakeMovesTheRevision) {
    SpriteRegistry registry;
    registry.SetByteBudget(20);
    const uint64_t start = registry.Revision();
    registry.Add("ready/one", Solid(7));
    EXPECT_GT(registry.Revision(), start);
    uint64_t revision = registry.Revision();
    registry.RegisterProvider("art/", [](std::string_view) { return std::optional(Solid(1)); });
    EXPECT_GT(registry.Revision(), revision);
    revision = registry.Revision();
    for (const char* name : {"art/a", "art/b", "art/c"}) registry.Find(name);
    EXPECT_EQ(registry.Revision(), revision) << "letting go under the budget changes nothing a name makes";
    ASSERT_TRUE(registry.FindMade("ready/one").has_value());
    EXPECT_EQ((*registry.FindMade("ready/one"))->rgba[0], 7) << "nothing could make it again";
    registry.RemoveProvider("art/");
    EXPECT_GT(registry.Revision(), revision);
    EXPECT_EQ(registry.BytesKept(), 0u);
}
