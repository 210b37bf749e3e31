#include <gtest/gtest.h>

#include <limits>
#include <numeric>

#include "minigames/casino/Casino.h"
#include "minigames/casino/CasinoOdds.h"
#include "minigames/casino/CasinoRules.h"
#include "platform/services/Random.h"

namespace {

using CasinoRules::Chances;

// Initialised from top to bottom, so defaults must stay above the two tables that read it.
const Casino defaults;
const Chances Real = defaults.chances;
const Chances Soft = CasinoRules::SoftChances(defaults.chances);

struct DrawCase {
    int draw;
    int cell;
};

TEST(CasinoRulesTest, TheRealTableMapsEachDrawBoundaryToItsCell) {
    const DrawCase cases[] = {{0, 7},   {2, 7},   {3, 6},   {16, 6},   {17, 5},   {158, 5},  {159, 4},  {358, 4},
                              {359, 3}, {658, 3}, {659, 2}, {1558, 2}, {1559, 1}, {6215, 1}, {6216, 0}, {10000, 0}};
    for (const DrawCase& c : cases) EXPECT_EQ(CasinoRules::PickCell(Real, c.draw), c.cell) << "draw " << c.draw;
}

TEST(CasinoRulesTest, SoftModeTakesItsElevenPointsForCellTwoOutOfCellZero) {
    const DrawCase cases[] = {{2, 7}, {658, 3}, {659, 2}, {2658, 2}, {2659, 1}, {7315, 1}, {7316, 0}, {10000, 0}};
    for (const DrawCase& c : cases) EXPECT_EQ(CasinoRules::PickCell(Soft, c.draw), c.cell) << "draw " << c.draw;
    EXPECT_EQ(CasinoRules::DrawsPicking(Soft, 0), 2685);
    EXPECT_EQ(CasinoRules::DrawsPicking(Soft, 2), 2000);
    EXPECT_EQ(CasinoRules::DrawsPicking(Soft, 1), CasinoRules::DrawsPicking(Real, 1));
}

TEST(CasinoRulesTest, DrawCountsAgreeWithThePickForEveryDrawOfBothTables) {
    for (const Chances& table : {Real, Soft, defaults.fakeChances}) {
        std::array<int, CasinoRules::CellKinds> counted{};
        for (int draw = 0; draw < CasinoRules::DrawCount; ++draw)
            ++counted[static_cast<size_t>(CasinoRules::PickCell(table, draw))];
        for (int cell = 0; cell < static_cast<int>(CasinoRules::CellKinds); ++cell)
            EXPECT_EQ(CasinoRules::DrawsPicking(table, cell), counted[static_cast<size_t>(cell)]) << "cell " << cell;
    }
    EXPECT_EQ(CasinoRules::DrawsPicking(Real, 8), 0);
    EXPECT_EQ(CasinoRules::DrawsPicking(Real, -1), 0);
}

TEST(CasinoRulesTest, WeightsAreHundredthsOfAPercentAndEachTableSumsToTenThousand) {
    // As a float 37.85 lies slightly below its decimal value, so cutting off the product instead
    // of rounding it would give 3784 and the table would no longer sum to 10000.
    EXPECT_EQ(CasinoRules::Weight(37.85f), 3785);
    EXPECT_EQ(CasinoRules::Weight(0.02f), 2);
    EXPECT_EQ(CasinoRules::Weight(1.42f), 142);
    for (const Chances& table : {Real, defaults.fakeChances}) {
        int total = 0;
        for (float chance : table) total += CasinoRules::Weight(chance);
        EXPECT_EQ(total, 10000);
    }
}

// A table edited below 100 % leaves draws past its total: they fall to cell 0 rather than nowhere.
TEST(CasinoRulesTest, ADrawPastAShortTableTakesCellZero) {
    // Cell 7 takes draws 0 to 5000. The cells with no weight add nothing to the running total, so
    // 5001 to 10000 are left for cell 0 although its own chance is zero.
    const Chances half{0, 0, 0, 0, 0, 0, 0, 50};
    EXPECT_EQ(CasinoRules::PickCell(half, 5000), 7);
    EXPECT_EQ(CasinoRules::PickCell(half, 5001), 0);
    EXPECT_EQ(CasinoRules::DrawsPicking(half, 0), 5000);
}

TEST(CasinoRulesTest, EveryKindDrawsInsideItsRangeBothEndsIncludedAndTheTopIsExactlyAThousand) {
    struct Case {
        int cell;
        int low;
        int high;
    };
    for (const Case& c : {Case{0, -100, -50}, Case{1, -50, 0}, Case{2, 0, 50}, Case{3, 50, 100}, Case{4, 100, 200},
                          Case{5, 200, 500}, Case{6, 500, 1000}}) {
        platform::Random random(1);
        random.Script({c.low, c.high});
        EXPECT_EQ(CasinoRules::DrawPercent(defaults.prize, c.cell, random), c.low);
        EXPECT_EQ(CasinoRules::DrawPercent(defaults.prize, c.cell, random), c.high);
        // One past the upper end must be refused by the random source, which proves that the range
        // asked for ends exactly at c.high.
        random.Script({c.high + 1});
        EXPECT_THROW(CasinoRules::DrawPercent(defaults.prize, c.cell, random), std::logic_error) << "cell " << c.cell;
    }
    platform::Random random(1);
    // Nothing is scripted here: the top cell has a single percent, so each call must return it
    // whatever the source holds.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(CasinoRules::DrawPercent(defaults.prize, 7, random), 1000);
}

TEST(CasinoRulesTest, LabelsCarryAPlusOnlyAboveZero) {
    EXPECT_EQ(CasinoRules::CellLabel(150), "+150%");
    EXPECT_EQ(CasinoRules::CellLabel(0), "0%");
    EXPECT_EQ(CasinoRules::CellLabel(-75), "-75%");
    EXPECT_EQ(CasinoRules::CellLabel(1000), "+1000%");
}

TEST(CasinoRulesTest, OnlyCellsZeroAndOneAreLosses) {
    for (int cell = 0; cell < 8; ++cell) EXPECT_EQ(CasinoRules::IsLoss(cell), cell <= 1) << cell;
}

TEST(CasinoRulesTest, ABetIsANonNegativeWholeThirtyTwoBitNumber) {
    using CasinoRules::BetRefusal;
    struct Case {
        const char* text;
        std::optional<int> bet;
        BetRefusal refusal;
    };
    const Case cases[] = {{"", std::nullopt, BetRefusal::Empty},
                          {"   ", std::nullopt, BetRefusal::Empty},
                          {"-5", std::nullopt, BetRefusal::Negative},
                          {"-0", std::nullopt, BetRefusal::Negative},
                          {" -5", std::nullopt, BetRefusal::Negative},
                          {"abc", std::nullopt, BetRefusal::NotWhole},
                          {"12a", std::nullopt, BetRefusal::NotWhole},
                          {"1e3", std::nullopt, BetRefusal::NotWhole},
                          {"1.5", std::nullopt, BetRefusal::NotWhole},
                          {"+-5", std::nullopt, BetRefusal::NotWhole},
                          {"+", std::nullopt, BetRefusal::NotWhole},
                          {"2147483648", std::nullopt, BetRefusal::TooLarge},
                          {"99999999999999999999", std::nullopt, BetRefusal::TooLarge},
                          {"0", 0, BetRefusal::None},
                          {"42", 42, BetRefusal::None},
                          {" 42 ", 42, BetRefusal::None},
                          {"+7", 7, BetRefusal::None},
                          {"2147483647", std::numeric_limits<int>::max(), BetRefusal::None}};
    for (const Case& c : cases) {
        const CasinoRules::BetReading reading = CasinoRules::ReadBet(c.text);
        EXPECT_EQ(reading.bet, c.bet) << '"' << c.text << '"';
        EXPECT_EQ(reading.refusal, c.refusal) << '"' << c.text << '"';
        EXPECT_EQ(CasinoRules::ParseBet(c.text), c.bet) << '"' << c.text << '"';
        EXPECT_EQ(CasinoRules::RefusalKey(c.refusal).empty(), c.refusal == BetRefusal::None) << '"' << c.text << '"';
    }
}

TEST(CasinoRulesTest, ThePayoutIsTheBetChangedByThePercentInSinglePrecision) {
    struct Case {
        int percent;
        int bet;
        float payout;
    };
    const Case cases[] = {{-100, 50, 0}, {-75, 100, 25}, {-50, 3, 1.5f}, {0, 50, 50},
                          {150, 10, 25}, {1000, 7, 77},  {1, 0, 0},      {0, 16777217, 16777216.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(CasinoRules::Payout(c.percent, c.bet), c.payout) << c.percent << " " << c.bet;
}

TEST(CasinoRulesTest, TheDefaultTablesPayBackAsTheirDisclosureSays) {
    EXPECT_NEAR(CasinoRules::AveragePaybackPercent(Real, defaults.prize), 73.8, 0.05);
    // Soft mode moves 1100 of the 10001 draws from an average payback of 25 percent to one of 125
    // percent, which adds about 11 points to 73.8.
    EXPECT_NEAR(CasinoRules::AveragePaybackPercent(Soft, defaults.prize), 84.8, 0.05);
    EXPECT_EQ(CasinoOdds::FormatPayback(CasinoRules::AveragePaybackPercent(Real, defaults.prize)), "73.8%");
    EXPECT_EQ(CasinoOdds::FormatPayback(CasinoRules::AveragePaybackPercent(Soft, defaults.prize)), "84.8%");
    // The top prize is drawn by 3 of the 10001 draws (0, 1 and 2), not the 2 its weight suggests.
    EXPECT_NEAR(CasinoRules::ChancePercent(Real, 7), 0.03, 0.0005);
    EXPECT_NEAR(CasinoRules::ChancePercent(Soft, 0), 26.85, 0.005);
}

TEST(CasinoRulesTest, RangesReadAsTheirTwoEndsOrTheOneTopPercent) {
    EXPECT_EQ(CasinoOdds::RangeText(CasinoRules::RangeOf(defaults.prize, 0)), "-100% \xE2\x80\xA6 -50%");
    EXPECT_EQ(CasinoOdds::RangeText(CasinoRules::RangeOf(defaults.prize, 7)), "+1000%");
}

}  // namespace
