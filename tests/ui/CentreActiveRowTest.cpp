#include "ui/CentreActiveRow.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Scene.h"

namespace {

TEST(CentreActiveRowTest, TheShownControlsStayCentredAndTheCaptionGoesWithTheLast) {
    platform::Scene scene;
    platform::GameObject& card = scene.CreateObject("Card");
    platform::GameObject& caption = card.AddChild("Caption");
    std::vector<platform::GameObject*> controls;
    for (const char* name : {"A", "B", "C"}) controls.push_back(&card.AddChild(name));
    auto& row = card.AddComponent<ui::CentreActiveRow>();
    row.members = controls;
    row.centreX = 100;
    row.pitch = 370;
    row.caption = &caption;
    scene.Load();
    auto xs = [&] {
        std::vector<float> shown;
        for (const platform::GameObject* control : controls)
            if (control->IsActiveSelf()) shown.push_back(control->rect.anchoredPosition.x);
        return shown;
    };
    struct Case {
        std::vector<bool> active;
        std::vector<float> expected;
        bool captionShown;
    };
    const Case cases[] = {{{true, true, true}, {-270, 100, 470}, true}, {{false, true, true}, {-85, 285}, true},
                          {{true, false, true}, {-85, 285}, true},      {{false, false, true}, {100}, true},
                          {{false, false, false}, {}, false},           {{true, true, false}, {-85, 285}, true}};
    for (const Case& test : cases) {
        for (size_t i = 0; i < controls.size(); ++i) controls[i]->SetActive(test.active[i]);
        scene.Frame(1.0 / 60);
        EXPECT_EQ(xs(), test.expected);
        EXPECT_EQ(caption.IsActiveSelf(), test.captionShown);
    }
}

}  // namespace
