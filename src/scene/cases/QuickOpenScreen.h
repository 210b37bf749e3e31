#pragma once
// The case screen's quick-open parts: on its shield (so they show only while a strip spins) the skip
// control, the skip-all control and the row's progress, and a see-through skip area over the strip;
// beside the open control the open-several controls; and the summary panel a row of openings ends on.
// WireQuickOpen binds them to CaseLogic and puts the keys and the control states on the screen.
#include <array>

#include "cases/SeriesOffer.h"
#include "platform/core/GameObject.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class CaseLogic;
class mainDB;

namespace scene {

struct CaseScreenParts;

struct SummaryRowParts {
    platform::GameObject* row = nullptr;
    platform::Image* rarityBar = nullptr;
    platform::Text* name = nullptr;
    platform::Text* rarity = nullptr;
    platform::Text* price = nullptr;
};

struct SummaryPanelParts {
    platform::GameObject* panel = nullptr;
    platform::GameObject* card = nullptr;
    platform::GameObject* totals = nullptr;  // value, cost, balance and the close control
    platform::Text* heading = nullptr;
    std::array<SummaryRowParts, 10> rows;
    platform::Text* value = nullptr;
    platform::Text* cost = nullptr;
    platform::Text* balance = nullptr;
    platform::Button* closeButton = nullptr;
};

struct QuickOpenParts {
    platform::Button* skip = nullptr;
    platform::Button* skipAll = nullptr;
    platform::Button* stripSkip = nullptr;
    platform::Text* progress = nullptr;
    platform::GameObject* several = nullptr;
    std::array<platform::Button*, SeriesOffer::Steps.size()> severalButtons{};
    SummaryPanelParts summary;
};

// After BuildCaseScreen: adds the parts to its screen and shield.
QuickOpenParts BuildQuickOpen(const CaseScreenParts& screen);
// Fits the summary's card to `rows` shown drop rows, the totals right beneath them.
void LayOutSummary(const SummaryPanelParts& summary, size_t rows);
void WireQuickOpen(CaseLogic& logic, const mainDB& catalogue, const CaseScreenParts& screen,
                   const QuickOpenParts& parts);

}  // namespace scene
