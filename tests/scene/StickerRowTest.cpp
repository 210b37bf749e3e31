/*
 * Checks where a row of four sticker icons is placed, on a small hand-built scene without the
 * game. An icon's colour says whether its slot is filled, and the active state of the fitting
 * slots chooses between centring the filled icons and putting each at its own slot. Both have to
 * be set before `Arrange` is called, and the positions are read after it.
 */
#include "scene/overview/StickerRow.h"

#include <gtest/gtest.h>

#include "platform/core/Scene.h"
#include "platform/widgets/Image.h"

namespace {

struct StickerRowTest : ::testing::Test {
    platform::Scene scene;
    platform::GameObject* root = &scene.CreateObject("Overview");
    platform::GameObject* slots = &root->AddChild("StickerSlots");
    scene::StickerRow* row = &root->AddComponent<scene::StickerRow>();

    StickerRowTest() {
        for (size_t i = 0; i < 4; ++i) {
            row->icons[i] = &root->AddChild("Sticker" + std::to_string(i)).AddComponent<platform::Image>();
            row->icons[i]->color = platform::Color::Clear();
            // Gives -195, -65, 65 and 195, four slots centred on 0.
            row->slotX[i] = (static_cast<float>(i) - 1.5f) * 130;
        }
        row->pitch = 130;
        row->fittingSlots = slots;
        slots->SetActive(false);
    }
    void Carry(std::initializer_list<size_t> carried) {
        for (size_t i : carried) row->icons[i]->color = platform::Color::White();
    }
    float X(size_t i) const { return row->icons[i]->Object().rect.anchoredPosition.x; }
};

TEST_F(StickerRowTest, TheStickersAnItemCarriesSitTogetherInTheMiddle) {
    Carry({1});
    row->Arrange();
    EXPECT_FLOAT_EQ(X(1), 0) << "one sticker in slot 2 is centred, not left at its slot";
    // Adds to the earlier call, so icons 1 and 3 are now carried; two at a pitch of 130 sit at -65
    // and 65.
    Carry({3});
    row->Arrange();
    EXPECT_FLOAT_EQ(X(1), -65);
    EXPECT_FLOAT_EQ(X(3), 65) << "slots 2 and 4: side by side, in slot order, no gap between";
}

TEST_F(StickerRowTest, WhileFittingEveryIconIsOverItsOwnSlot) {
    Carry({2});
    slots->SetActive(true);
    row->Arrange();
    for (size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(X(i), row->slotX[i]) << i;
}

}  // namespace
