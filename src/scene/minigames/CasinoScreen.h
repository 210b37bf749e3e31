#pragma once
// The casino screen: the frame, the strip window with its pointer, the bet field and spin control,
// the soft-mode indicator, the last prize and the odds panel; and the wiring of the Casino and its
// odds to them.
#include "minigames/casino/CasinoOdds.h"
#include "platform/core/GameObject.h"
#include "scene/minigames/MiniGameFrame.h"

class Casino;

namespace platform {
class Button;
class InputField;
class Text;
}  // namespace platform

namespace scene {

struct CasinoScreenParts {
    MiniGameFrame frame;
    platform::GameObject* strip = nullptr;  // children "0".."39": the cells
    platform::GameObject* pointer = nullptr;
    platform::InputField* bet = nullptr;
    platform::Text* betNote = nullptr;
    platform::GameObject* closeHint = nullptr;  // beside Close while the strip runs
    platform::Button* spinButton = nullptr;
    platform::GameObject* shieldPanel = nullptr;
    platform::GameObject* upChances = nullptr;
    platform::Text* lastPrize = nullptr;
    platform::Button* oddsButton = nullptr;
    platform::GameObject* oddsPanel = nullptr;
    std::array<CasinoOdds::Row, CasinoRules::CellKinds> oddsRows{};
    platform::Text* payback = nullptr;
    platform::Text* softPayback = nullptr;
    platform::Button* oddsCloseButton = nullptr;
};
CasinoScreenParts BuildCasinoScreen(platform::GameObject& canvas, const CatalogueData& catalogue);
void WireCasino(Casino& casino, CasinoOdds& odds, const CasinoScreenParts& parts);

}  // namespace scene
