#pragma once
// The casino's disclosed odds: for every cell kind its colour, the range it pays and its true chance
// of being the result, with and without soft mode, and the average payback each table gives. All of
// it is read from the casino's own tables, the ones the draw uses.
#include <array>

#include "minigames/casino/CasinoRules.h"
#include "platform/core/Component.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

class Casino;

class CasinoOdds : public platform::ComponentOf<CasinoOdds> {
public:
    struct Row {
        platform::Image* swatch = nullptr;
        platform::Text* range = nullptr;
        platform::Text* chance = nullptr;
        platform::Text* softChance = nullptr;
    };

    const Casino* casino = nullptr;
    platform::GameObject* panel = nullptr;
    std::array<Row, CasinoRules::CellKinds> rows{};
    platform::Text* payback = nullptr;
    platform::Text* softPayback = nullptr;

    // Fills the panel from the casino's current tables and shows it.
    void Open();
    void Close();

    // One decimal and a percent sign: 73.8%.
    static std::string FormatPayback(double percent);
    // "-100% … -50%", or one label for a kind that pays one percent.
    static std::string RangeText(const CasinoRules::PercentRange& range);
};
