/*
 * Checks how the catalogue component registers itself in the static mainDB::instance, gives that
 * place up when destroyed, and keeps its content when cloned. A component added before the scene
 * loads is registered once Load has run, and one added to a loaded scene is registered at once.
 * The tests share that static pointer, so each one that registers a catalogue also destroys it.
 */
#include <gtest/gtest.h>

#include <type_traits>

#include "catalogue/CatalogueLoader.h"
#include "catalogue/mainDB.h"
#include "platform/core/Scene.h"

namespace {

// The records and enumerations keep the dotted names of the rules: mainDB::ObjectInfo::Collection.
static_assert(std::is_same_v<std::underlying_type_t<mainDB::Type>, int32_t>);
// Pins the number of a late enumerator: inserting or removing one ahead of it would shift the
// value and stop the build here.
static_assert(static_cast<int>(mainDB::Type::Fang) == 41);
static_assert(std::is_same_v<decltype(mainDB::ObjectInfo::Collection{}.price), std::pair<float, float>>);
static_assert(std::is_same_v<decltype(mainDB::CaseInfo{}.price), int32_t>);

TEST(mainDB, RegistersItselfWhenCreatedAndLetsGoWhenDestroyed) {
    platform::Scene scene;
    auto& object = scene.CreateObject("Catalogue");
    auto& db = object.AddComponent<mainDB>();
    std::vector<std::string> errors;
    ASSERT_TRUE(CatalogueLoader::LoadFile(std::string(BRASKLIN_CONTENT_DIR) + "/catalogue.json", db, errors));
    scene.Load();
    ASSERT_EQ(mainDB::instance, &db);
    EXPECT_EQ(mainDB::instance->mainDB_.size(), 35u);
    EXPECT_EQ(mainDB::instance->chances[0][2], 53.0f);
    scene.Destroy(object);
    // Destroy is followed by a frame before the pointer is checked, so the test does not require
    // the removal to be immediate.
    scene.Frame(1.0 / 60.0);
    EXPECT_EQ(mainDB::instance, nullptr);
}

TEST(mainDB, AnOlderCatalogueGoingAwayLeavesTheNewerOneRegistered) {
    platform::Scene scene;
    auto& first = scene.CreateObject("First").AddComponent<mainDB>();
    scene.Load();
    ASSERT_EQ(mainDB::instance, &first);
    auto& secondObject = scene.CreateObject("Second");
    auto& second = secondObject.AddComponent<mainDB>();
    ASSERT_EQ(mainDB::instance, &second);
    // The pointer already names the second catalogue when the first goes. Clearing it without
    // comparing would leave the scene with a live catalogue nobody can find.
    scene.Destroy(*first.ObjectPtr());
    scene.Frame(1.0 / 60.0);
    EXPECT_EQ(mainDB::instance, &second);
    scene.Destroy(secondObject);
    scene.Frame(1.0 / 60.0);
    EXPECT_EQ(mainDB::instance, nullptr);
}

TEST(mainDB, CopiedWithItsObjectKeepsTheContent) {
    platform::Scene scene;
    auto& object = scene.CreateObject("Catalogue");
    auto& db = object.AddComponent<mainDB>();
    db.mainDB_.resize(2);
    db.mainDB_[1].collectionName = "Scorpion";
    const auto copy = db.Clone();
    const auto* copied = dynamic_cast<const mainDB*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->mainDB_.at(1).collectionName, "Scorpion");
    // The test never fills the titles, so the 50 come with a newly made component and have to be
    // there in the copy as well.
    EXPECT_EQ(copied->titles.size(), 50u);
}

}  // namespace
