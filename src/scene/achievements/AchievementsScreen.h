#pragma once
// The achievements screen: every achievement in two columns, each row its name, what it asks, a bar
// of the progress and the figure; a reached one is lit in the accent. Filled from the tracker when
// it opens, when the progress changes while it shows, and when the language changes.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Slider;
class Text;
}  // namespace platform

namespace scene {

class AchievementTracker;

struct AchievementRow {
    platform::GameObject* row = nullptr;
    platform::Image* background = nullptr;
    platform::Text* name = nullptr;
    platform::Text* goal = nullptr;
    platform::Slider* bar = nullptr;
    platform::Text* figure = nullptr;
};

class AchievementsScreen : public platform::ComponentOf<AchievementsScreen> {
public:
    std::vector<AchievementRow> rows;
    platform::Text* summary = nullptr;  // "7 of 23 reached"
    platform::Button* close = nullptr;

    void Follow(AchievementTracker& tracker);
    void Open();
    void Refresh();

private:
    AchievementTracker* source = nullptr;
    platform::Subscription changed;
    platform::Subscription language;
};

// Hidden, a child of the canvas, with one row per achievement.
AchievementsScreen& BuildAchievementsScreen(platform::GameObject& canvas, size_t count);

}  // namespace scene
