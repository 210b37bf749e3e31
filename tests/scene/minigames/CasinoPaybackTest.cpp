// The casino's draws over many seeds, through the component's own FillSpinObject and the payout:
// the mean payback must match what the odds panel discloses, within sampling error, in both modes.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>

#include "support/MiniGameScene.h"
#include "support/TempDir.h"

namespace {

struct Moments {
    double mean = 0;
    double deviation = 0;
};

// The payout over the bet: its mean and standard deviation as the tables give them.
Moments TableMoments(const CasinoRules::Chances& chances, const CasinoRules::Prizes& prizes) {
    double sum = 0, squares = 0;
    for (int cell = 0; cell < 8; ++cell) {
        const CasinoRules::PercentRange range = CasinoRules::RangeOf(prizes, cell);
        const double share = static_cast<double>(CasinoRules::DrawsPicking(chances, cell)) / CasinoRules::DrawCount;
        double cellSum = 0, cellSquares = 0;
        for (int percent = range.low; percent <= range.high; ++percent) {
            const double factor = 1 + percent / 100.0;
            cellSum += factor;
            cellSquares += factor * factor;
        }
        const int count = range.high - range.low + 1;
        sum += share * cellSum / count;
        squares += share * cellSquares / count;
    }
    return {sum, std::sqrt(squares - sum * sum)};
}

int PercentOf(const platform::GameObject& cell) {
    int value = 0;
    std::from_chars(cell.Name().data(), cell.Name().data() + cell.Name().size(), value);
    return value;
}

// Mean payout over the bet of `spins` spins on each of `seeds` seeds, with the loss streak held
// where it puts every spin in or out of soft mode.
double MeasuredPayback(bool soft, int seeds, int spins) {
    double total = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        testsupport::TempDir dir;
        testsupport::MiniGameScene screen(dir.Path(), static_cast<uint64_t>(seed));
        screen.Load();
        for (int spin = 0; spin < spins; ++spin) {
            screen.Save().loseStrike = soft ? CasinoRules::SoftModeLosses : 0;
            screen.casino->FillSpinObject();
            EXPECT_EQ(screen.casino->soft, soft && screen.Save().loseStrike != 0);
            const int percent = PercentOf(*screen.casinoScreen.strip->Child(CasinoStripLayout::ResultCell));
            total += CasinoRules::Payout(percent, 1000) / 1000.0;
        }
    }
    return total / (static_cast<double>(seeds) * spins);
}

TEST(CasinoPaybackTest, TheMeanPaybackOverManySeedsIsTheDisclosedOne) {
    const Casino defaults;
    constexpr int Seeds = 10, Spins = 4000;
    const double samples = Seeds * Spins;
    for (const bool soft : {false, true}) {
        SCOPED_TRACE(soft ? "soft mode" : "normal");
        const CasinoRules::Chances table = soft ? CasinoRules::SoftChances(defaults.chances) : defaults.chances;
        const Moments expected = TableMoments(table, defaults.prize);
        EXPECT_NEAR(expected.mean * 100, CasinoRules::AveragePaybackPercent(table, defaults.prize), 1e-9);
        const double measured = MeasuredPayback(soft, Seeds, Spins);
        // Four standard errors: a fair run fails this about once in 16 000.
        EXPECT_NEAR(measured, expected.mean, 4 * expected.deviation / std::sqrt(samples));
        std::printf("%s: measured %.4f, table %.4f, standard error %.4f\n", soft ? "soft" : "normal", measured,
                    expected.mean, expected.deviation / std::sqrt(samples));
    }
}

}  // namespace
