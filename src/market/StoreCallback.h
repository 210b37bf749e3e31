#pragma once
// One cell of the market grid: shows the trading-place entry at its index (icon, rarity colour,
// name, pattern and StatTrack badges, price) and, tapped, opens the market screen for that entry.
// The tap listener is replaced on every binding, so a recycled cell opens what it now shows.
#include "platform/core/Component.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace platform

class StoreCallback : public platform::ComponentOf<StoreCallback> {
public:
    platform::Image* item = nullptr;
    platform::Image* rarity = nullptr;
    platform::Text* _name = nullptr;
    platform::GameObject* pattern = nullptr;
    platform::GameObject* stattrack = nullptr;
    platform::Text* price = nullptr;

    void ScrollCellIndex(int index);

    void OnCreate() override;
    void OnMessage(std::string_view name, int argument) override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    platform::Button* button = nullptr;
};
