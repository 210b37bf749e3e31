#include "scene/common/CanvasLayers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"

namespace {

struct CanvasLayersTest : ::testing::Test {
    platform::Scene scene;
    platform::GameObject& canvas = scene.CreateObject("Canvas");
    scene::CanvasLayers layers{canvas};

    platform::GameObject& Place(scene::Layer layer, const std::string& name) {
        return layers.Place(layer, canvas.AddChild(name));
    }
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (size_t i = 0; i < canvas.ChildCount(); ++i) names.push_back(canvas.Child(i)->Name());
        return names;
    }
};

}  // namespace

TEST_F(CanvasLayersTest, TheLayerDecidesTheDrawingOrderNotTheOrderOfBuilding) {
    using scene::Layer;
    Place(Layer::Overlays, "Ad");
    Place(Layer::Panels, "Purchase");
    Place(Layer::Pages, "Pages");
    Place(Layer::Screens, "CaseScreen");
    Place(Layer::Panels, "Overview");
    Place(Layer::Backdrop, "Backdrop");
    Place(Layer::Prompts, "Offer");
    EXPECT_EQ(Order(),
              (std::vector<std::string>{"Backdrop", "Pages", "CaseScreen", "Purchase", "Overview", "Offer", "Ad"}));
    EXPECT_EQ(layers.On(Layer::Panels).size(), 2u);
}

TEST_F(CanvasLayersTest, AScreenKeepsItsPathUnderTheCanvasAndAnObjectFromElsewhereIsMovedThere) {
    platform::GameObject& elsewhere = scene.CreateObject("Loose");
    platform::GameObject& moved = elsewhere.AddChild("Menu");
    Place(scene::Layer::Overlays, "Ad");
    layers.Place(scene::Layer::Menus, moved);
    EXPECT_EQ(moved.Parent(), &canvas);
    EXPECT_EQ(scene.Find("Canvas/Menu"), &moved);
    EXPECT_EQ(Order(), (std::vector<std::string>{"Menu", "Ad"}));
    // Something added later without a layer (a drag's ghost) draws over every layer.
    canvas.AddChild("Ghost");
    // Toast goes right after Ad, the last object of its layer, and not at the end of the list, so
    // Ghost keeps its place on top.
    Place(scene::Layer::Overlays, "Toast");
    EXPECT_EQ(Order(), (std::vector<std::string>{"Menu", "Ad", "Toast", "Ghost"}));
}
