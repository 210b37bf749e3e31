#include "platform/scene3d/MeshRegistry.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/Log.h"

using namespace platform;

namespace {

MeshData Triangle(float size = 1) {
    MeshData mesh;
    mesh.vertices = {
        {{0, 0, 0}, {0, 0, 1}, {0, 0}}, {{size, 0, 0}, {0, 0, 1}, {1, 0}}, {{0, size, 0}, {0, 0, 1}, {0, 1}}};
    mesh.indices = {0, 1, 2};
    return mesh;
}

}  // namespace

TEST(MeshRegistryTest, ProvidersMakeEachMeshOnceByTheLongestPrefix) {
    MeshRegistry registry;
    int calls = 0;
    registry.RegisterProvider("charm/", [&](std::string_view) {
        ++calls;
        return std::optional(Triangle(1));
    });
    registry.RegisterProvider("charm/big/", [](std::string_view) { return std::optional(Triangle(5)); });
    const auto small = registry.Find("charm/Dice");
    ASSERT_NE(small, nullptr);
    // The same pointer and a call count of 1 show that the second lookup used the kept mesh.
    EXPECT_EQ(registry.Find("charm/Dice"), small);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(registry.Find("charm/big/Dice")->vertices[1].position.x, 5);
    EXPECT_EQ(registry.Find("model/AKR"), nullptr);
}

TEST(MeshRegistryTest, BrokenMeshesCountAsMissing) {
    MeshRegistry registry;
    registry.RegisterProvider("bad/", [](std::string_view name) -> std::optional<MeshData> {
        if (name == "bad/throws") throw std::runtime_error("no silhouette");
        MeshData broken = Triangle();
        // Index 7 points past the three vertices, and a fourth index also leaves a partial
        // triangle.
        broken.indices.push_back(7);
        return broken;
    });
    Log::ClearRecent();
    EXPECT_EQ(registry.Find("bad/index"), nullptr);
    EXPECT_EQ(registry.Find("bad/throws"), nullptr);
    EXPECT_TRUE(Log::Contains("no silhouette"));
    registry.Add("empty", MeshData{});
    EXPECT_EQ(registry.Find("empty"), nullptr);
}

TEST(MeshRegistryTest, RemovingAProviderForgetsWhatItMade) {
    MeshRegistry registry;
    registry.RegisterProvider("model/", [](std::string_view) { return std::optional(Triangle()); });
    ASSERT_NE(registry.Find("model/AKR"), nullptr);
    registry.RemoveProvider("model/");
    // The mesh was already made and kept, so removing the provider has to drop its results too.
    EXPECT_EQ(registry.Find("model/AKR"), nullptr);
}

TEST(MeshRegistryTest, ItsCurrentInstanceIsItsOwn) {
    MeshRegistry& processWide = MeshRegistry::Current();
    MeshRegistry own;
    own.Add("only/here", Triangle());
    MeshRegistry::SetCurrent(&own);
    EXPECT_EQ(&MeshRegistry::Current(), &own);
    EXPECT_NE(MeshRegistry::Current().Find("only/here"), nullptr);
    // The registry holds a pointer to a local object here, so it must be reset before that object
    // goes out of scope. Null brings back the process-wide instance.
    MeshRegistry::SetCurrent(nullptr);
    EXPECT_EQ(&MeshRegistry::Current(), &processWide);
    EXPECT_EQ(processWide.Find("only/here"), nullptr);
}
