#include "minigames/casino/CasinoRules.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "platform/services/Random.h"

namespace CasinoRules {

namespace {

bool ValidCell(int cell) { return cell >= 0 && static_cast<size_t>(cell) < CellKinds; }

// std::isspace is undefined for negative values, which a plain char can hold, hence the cast.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

// A float seldom holds a decimal fraction exactly, so truncating could lose a hundredth.
int Weight(float chance) { return static_cast<int>(std::lround(static_cast<double>(chance) * 100)); }

int PickCell(const Chances& chances, int draw) {
    int total = 0;
    for (int cell = static_cast<int>(CellKinds) - 1; cell >= 0; --cell) {
        total += Weight(chances[static_cast<size_t>(cell)]);
        // With the casino's default weights of 2 and 14 for the last two kinds, draws 0 to 2 take
        // kind 7 and draws 3 to 16 take kind 6.
        if (total >= draw) return cell;
    }
    return 0;
}

int DrawsPicking(const Chances& chances, int cell) {
    if (!ValidCell(cell)) return 0;
    // The draws a kind takes are those between the running totals before and after it, cut to the range.
    int before = 0;
    for (int above = static_cast<int>(CellKinds) - 1; above > cell; --above)
        before += Weight(chances[static_cast<size_t>(above)]);
    const int after = before + Weight(chances[static_cast<size_t>(cell)]);
    const int first = cell == static_cast<int>(CellKinds) - 1 ? 0 : before + 1;
    const int last = cell == 0 ? DrawCount - 1 : after;
    const int clippedFirst = std::max(first, 0), clippedLast = std::min(last, DrawCount - 1);
    return clippedLast >= clippedFirst ? clippedLast - clippedFirst + 1 : 0;
}

PercentRange RangeOf(const Prizes& prizes, int cell) {
    if (!ValidCell(cell)) return {};
    const int low = prizes[static_cast<size_t>(cell)];
    // The last kind has no next bound to read, so it pays a single percent.
    if (low == TopPrize || static_cast<size_t>(cell) + 1 == CellKinds) return {low, low};
    return {low, prizes[static_cast<size_t>(cell) + 1]};
}

int DrawPercent(const Prizes& prizes, int cell, platform::Random& random) {
    const PercentRange range = RangeOf(prizes, cell);
    // Range leaves out its upper end, so -100 to -50 is drawn as Range(-100, -49).
    return random.Range(range.low, range.high + 1);
}

std::string CellLabel(int percent) { return (percent > 0 ? "+" : "") + std::to_string(percent) + "%"; }

bool IsLoss(int cell) { return cell == 0 || cell == 1; }

BetReading ReadBet(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    if (text.empty()) return {std::nullopt, BetRefusal::Empty};
    // A negative bet would be paid to the player by the spend and charged back by a win.
    if (text.front() == '-') return {std::nullopt, BetRefusal::Negative};
    if (text.front() == '+') text.remove_prefix(1);
    if (text.empty() || !std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; }))
        return {std::nullopt, BetRefusal::NotWhole};
    int value = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec == std::errc::result_out_of_range)
        return {std::nullopt, BetRefusal::TooLarge};
    return {value, BetRefusal::None};
}

std::optional<int> ParseBet(std::string_view text) { return ReadBet(text).bet; }

std::string_view RefusalKey(BetRefusal refusal) {
    switch (refusal) {
        case BetRefusal::None: return {};
        case BetRefusal::Empty: return "CasinoBetEmpty";
        case BetRefusal::Negative: return "CasinoBetNegative";
        case BetRefusal::NotWhole: return "CasinoBetNotWhole";
        case BetRefusal::TooLarge: return "CasinoBetTooLarge";
    }
    return {};
}

float Payout(int percent, int bet) {
    if (percent == 0) return static_cast<float>(bet);
    return static_cast<float>(percent) / 100.0f * static_cast<float>(bet) + static_cast<float>(bet);
}

double ChancePercent(const Chances& chances, int cell) { return 100.0 * DrawsPicking(chances, cell) / DrawCount; }

double AveragePaybackPercent(const Chances& chances, const Prizes& prizes) {
    double total = 0;
    for (int cell = 0; cell < static_cast<int>(CellKinds); ++cell) {
        const PercentRange range = RangeOf(prizes, cell);
        // Every whole percent of the range is equally likely, so the mean is the middle of the range.
        const double meanPercent = (range.low + range.high) / 2.0;
        // The default kind 0 averages -75%, so its 3785 draws each add 25.
        total += DrawsPicking(chances, cell) * (100.0 + meanPercent);
    }
    return total / DrawCount;
}

Chances SoftChances(Chances chances) {
    chances[SoftCell] += SoftBonus;
    return chances;
}

}  // namespace CasinoRules
