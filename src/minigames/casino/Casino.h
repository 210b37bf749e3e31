#pragma once
// The casino wheel: takes a whole-number Gold bet (saying under the field why one is refused), decides the result from
// the hidden chance table before the strip moves, labels the strip (the result in cell 33, decoys elsewhere), pushes
// it, and pays the bet changed by the percent under the pointer once it stops. Keeps the loss streak that turns soft
// mode on in the save data and counts spins under "countcase" with the case screen.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "catalogue/CatalogueTypes.h"
#include "minigames/casino/CasinoRules.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/widgets/Color.h"

namespace platform {
class Button;
class GameObject;
class InputField;
class Rigidbody2D;
class Text;
}  // namespace platform

class Casino : public platform::ComponentOf<Casino> {
public:
    static constexpr int ExperiencePerSpin = 100;
    static constexpr int InterstitialEvery = 5;

    platform::GameObject* mainSpinObject = nullptr;  // children: the cells, in strip order
    platform::Rigidbody2D* spinRigidbody = nullptr;
    platform::Button* OpenButton = nullptr;
    platform::GameObject* ShieldPanel = nullptr;
    platform::InputField* bet = nullptr;
    // One line under the bet field: why the last bet typed was refused, blank otherwise.
    platform::Text* betNote = nullptr;
    platform::Text* gold = nullptr;
    platform::Text* coin = nullptr;
    bool soft = false;
    platform::GameObject* upChances = nullptr;
    // The fixed pointer above the strip; the stop ray goes straight down from its centre.
    platform::GameObject* col = nullptr;
    CasinoRules::Prizes prize{-100, -50, 0, 50, 100, 200, 500, 1000};
    std::array<platform::Color, CasinoRules::CellKinds> prizeColor{
        platform::Color{1, 0, 1, 1},          platform::Color{1, 0, 0, 1},
        platform::Color{0.5f, 0.5f, 0.5f, 1}, platform::Color{0, 0, 1, 1},
        platform::Color{0, 1, 1, 1},          platform::Color{0, 1, 0, 1},
        platform::Color{0, 0, 0, 1},          platform::Color::FromBytes(255, 235, 4)};
    CasinoRules::Chances chances{37.85f, 46.57f, 9, 3, 2, 1.42f, 0.14f, 0.02f};
    CasinoRules::Chances fakeChances{12.5f, 12.5f, 20, 20, 12.5f, 12.5f, 7.5f, 2.5f};
    platform::Text* lastPrize = nullptr;
    // Raised when a spin has paid out, with the stake it took and the Gold it paid; the scene
    // records it in the drop history.
    std::function<void(double stake, double payout)> onSpinEnded;

    void Spin();
    void FillSpinObject();
    void UpdateValues(double value, mainDBTypes::Currency currency);

    bool IsSpinning() const { return spinning; }
    // Runs the spin under way to rest at once and pays it now: the game is pausing or quitting, and
    // the save written next must hold the stake and its payout together.
    void SettleSpin();
    // The table the next spin draws from when soft mode is off (cell 2 without the soft bonus).
    CasinoRules::Chances BaseChances() const;

    void OnFirstFrame() override;

private:
    void SetAsNew();
    void LabelCell(platform::GameObject& cell, int kind, int percent) const;
    void GetPrize(int parse, int lbet);
    void ShowLastPrize();
    void ShowBetNote();
    platform::Routine StopWatch(uint64_t number);
    bool StripMoving() const;
    // Pays the result under the pointer (the drawn one when the ray cannot read it) and frees the controls.
    void FinishSpin();
    // The percent named by the cell under the pointer, or none (logged) when the ray finds no
    // numbered cell of the strip.
    std::optional<int> PercentUnderPointer() const;
    void CountSpin();

    int countcase = 0;
    float lastbet = 0;
    // The result written into cell 33 when the spin started: paid if the pointer's ray cannot read it.
    int drawnPercent = 0;
    CasinoRules::BetRefusal betRefusal = CasinoRules::BetRefusal::None;
    bool spinning = false;
    int stake = 0;
    // Counts the spins started, so a wait left over from a spin settled early pays nothing.
    uint64_t spinNumber = 0;
    platform::Subscription settleBeforeSave;
    platform::Subscription currencySubscription;
    platform::Subscription languageSubscription;
};
