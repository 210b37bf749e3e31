#pragma once
// A label whose text is composed from the game's state rather than fixed: a balance, a total price,
// what was just bought. It is recomposed when shown and on every frame while shown, so it follows
// the state and the language without anyone telling it that either changed.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
}

namespace ui {

class LiveText : public platform::ComponentOf<LiveText> {
public:
    LiveText() = default;
    LiveText(std::function<std::string()> compose, platform::Text* label) : compose(std::move(compose)), label(label) {}

    std::function<std::string()> compose;

    void Refresh();
    void OnEnable() override { Refresh(); }
    void OnFrame() override { Refresh(); }
    void OnCloned(const platform::CloneMap& map) override;

private:
    platform::Ref<platform::Text> label;
};

}  // namespace ui
