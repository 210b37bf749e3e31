#include "art/ArtWarmUp.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

#include "platform/image/SpriteRegistry.h"
#include "support/GameTestScene.h"
#include "support/TempDir.h"

namespace {

// Records which names were made, and on which thread.
struct CountingArt {
    // Guards the record below, which the worker fills while the test thread may be counting.
    std::mutex guard;
    std::vector<std::string> made;
    std::set<std::thread::id> threads;
    std::chrono::milliseconds cost{0};

    void RegisterOn(platform::SpriteRegistry& registry) {
        registry.RegisterProvider("", [this](std::string_view name) {
            // The sleep comes before the lock, so a slow picture does not hold up Count.
            std::this_thread::sleep_for(cost);
            const std::lock_guard lock(guard);
            made.emplace_back(name);
            threads.insert(std::this_thread::get_id());
            return std::optional(platform::PixelImage(1, 1));
        });
    }
    size_t Count() {
        const std::lock_guard lock(guard);
        return made.size();
    }
};

class ArtWarmUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.player->saveData.itemData = {
            ItemData("AKR \"Swirl\"", mainDBTypes::Collection_::Fable, 10, {"", "", "", ""}, {""}, 5, false),
            ItemData("\"Fable\" Case", mainDBTypes::Collection_::Fable, 100, {}, {}, 0, false),
        };
        game.player->saveData.itemData[1].type = mainDBTypes::ItemType::Case;
        // The owned case and the shop's case lead to this same icon, which puts the name in the
        // plan twice.
        game.catalogue->caseDB_[0].icon = {"case/Fable"};
        art.RegisterOn(registry);
    }

    // Declared before the scene because the scene is built from its path; members are destroyed in
    // reverse, so the directory outlasts the scene.
    testsupport::TempDir dir;
    testsupport::GameTestScene game{dir.Path()};
    platform::SpriteRegistry registry;
    CountingArt art;
};

TEST_F(ArtWarmUpTest, TheInventorysIconsThenTheShopsAreMadeOnAWorkerAfterTheFirstFrame) {
    auto& warmUp = game.managers->AddComponent<art::ArtWarmUp>(registry);
    game.Load();
    EXPECT_EQ(warmUp.Names(), (std::vector<std::string>{"icon/AKR \"Swirl\"", "case/Fable", "case/Fable"}));
    EXPECT_EQ(art.Count(), 0u) << "nothing is drawn before the first frame";
    game.Frames(1);
    warmUp.Wait();
    // Wait has returned, so the record can be read without the lock. Three names were planned but
    // two pictures drawn: the repeat costs nothing.
    EXPECT_EQ(art.made, (std::vector<std::string>{"icon/AKR \"Swirl\"", "case/Fable"}));
    EXPECT_FALSE(art.threads.contains(std::this_thread::get_id()));
    // The page finds them ready.
    registry.Find("case/Fable");
    // Still 2, so the lookup was answered from the registry without calling the provider.
    EXPECT_EQ(art.Count(), 2u);
}

TEST_F(ArtWarmUpTest, ClosingTheSceneStopsTheWorkerWithoutFinishingTheList) {
    // Forty extra cases at 30 ms each make at least 1.2 seconds of work, far more than the single
    // frame below allows.
    art.cost = std::chrono::milliseconds(30);
    for (int i = 0; i < 40; ++i) game.catalogue->caseDB_.push_back({});
    // Distinct names make each case cost a drawing of its own; a repeated name would be served
    // without one.
    for (size_t i = 1; i < game.catalogue->caseDB_.size(); ++i)
        game.catalogue->caseDB_[i].icon = {"case/" + std::to_string(i)};
    auto& warmUp = game.managers->AddComponent<art::ArtWarmUp>(registry);
    game.Load();
    game.Frames(1);
    const size_t planned = warmUp.Names().size();
    game.scene.Destroy(warmUp);
    game.Frames(1);  // the component goes at the end of the frame, its worker stopped and joined
    const size_t made = art.Count();
    EXPECT_LT(made, planned);
    // More than three times the cost of one picture, so a worker still running would show up in
    // the count.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(art.Count(), made) << "nothing more is made once the component is gone";
}

}  // namespace

// Under a byte budget the worker draws ahead only half of it (each picture here weighs 4 bytes),
// leaving the rest for the pictures on screen.
TEST_F(ArtWarmUpTest, UnderAByteBudgetTheWorkerStopsAtHalfOfIt) {
    registry.SetByteBudget(8);
    auto& warmUp = game.managers->AddComponent<art::ArtWarmUp>(registry);
    game.Load();
    game.Frames(1);
    warmUp.Wait();
    EXPECT_EQ(art.made, (std::vector<std::string>{"icon/AKR \"Swirl\""}));
}
