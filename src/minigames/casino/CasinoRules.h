#pragma once
// The casino's rules that need no scene: the weighted pick of a cell kind from a table of chances,
// the percent drawn within a kind's range, the cell label, the bet's parsing, the payout, and the
// true odds and average payback the tables give, which the casino discloses.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class Random;
}

namespace CasinoRules {

inline constexpr size_t CellKinds = 8;
using Chances = std::array<float, CellKinds>;  // percent per cell kind
using Prizes = std::array<int, CellKinds>;     // lower bound of each kind's payout range, in percent

// A draw is a whole number in [0, DrawCount).
inline constexpr int DrawCount = 10001;
// The kind that shows "exactly +1000 %".
inline constexpr int TopPrize = 1000;
// Soft mode: from this many losses in a row on, the next spins add SoftBonus percent to SoftCell.
inline constexpr int SoftModeLosses = 3;
inline constexpr int SoftCell = 2;
inline constexpr float SoftBonus = 11;

// A chance in hundredths of a percent, rounded to the nearest integer: 37.85 gives 3785.
int Weight(float chance);
// Walks the kinds from the last down to 0, adding weights, and takes the first whose running total
// reaches the draw. A draw past the total of a table that sums to less than 100 % takes kind 0.
int PickCell(const Chances& chances, int draw);
// How many of the DrawCount draws pick the kind.
int DrawsPicking(const Chances& chances, int cell);
// The range a kind pays, both ends included: [prize[cell], prize[cell + 1]], or exactly TopPrize.
struct PercentRange {
    int low = 0;
    int high = 0;
};
PercentRange RangeOf(const Prizes& prizes, int cell);
int DrawPercent(const Prizes& prizes, int cell, platform::Random& random);
// "+150%", "0%", "-75%".
std::string CellLabel(int percent);
// Kinds 0 and 1 pay less than the bet (kind 1's 0 % included, as the rules count it).
bool IsLoss(int cell);

// Why a typed bet is not taken; None when it is.
enum class BetRefusal { None, Empty, Negative, NotWhole, TooLarge };
struct BetReading {
    std::optional<int> bet;
    BetRefusal refusal = BetRefusal::None;
};
// The typed bet: refused for empty or blank text, text starting with "-" and any negative number,
// anything that is not a whole number (blanks around it allowed, as a "+" in front), and a number
// past the signed 32-bit range.
BetReading ReadBet(std::string_view text);
std::optional<int> ParseBet(std::string_view text);
// The localization key of the line that tells the player why a bet was refused; empty for None.
std::string_view RefusalKey(BetRefusal refusal);
// What a spin pays back: the bet changed by `percent`, in single precision. 0 % pays the bet.
float Payout(int percent, int bet);

// The chance of a kind, in percent of draws.
double ChancePercent(const Chances& chances, int cell);
// The mean payout over the bet of one spin drawn from these tables, in percent.
double AveragePaybackPercent(const Chances& chances, const Prizes& prizes);
// The table as soft mode raises it.
Chances SoftChances(Chances chances);

}  // namespace CasinoRules
