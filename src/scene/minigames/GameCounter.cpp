#include "scene/minigames/GameCounter.h"

#include "scene/common/UiFactory.h"

namespace scene {

platform::Text& AddGameCounter(platform::GameObject& screen) {
    platform::Text& counter = AddLabel(screen, "Counter", UnderTop(565, 90, 430, 70), "", 34,
                                       platform::TextAlignment::MiddleRight, Theme::Accent);
    counter.overflow = platform::TextOverflow::ShrinkToFit;
    return counter;
}

}  // namespace scene
