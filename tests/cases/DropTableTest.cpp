#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "cases/DropTable.h"
#include "catalogue/CatalogueData.h"
#include "platform/services/Random.h"

namespace {

using R = mainDBTypes::RarityGradation;

std::vector<float> Standard(mainDBTypes::CaseType type) {
    const auto table = CatalogueData::StandardChances()[static_cast<size_t>(type)];
    return {table.begin(), table.end()};
}

TEST(DropTable, WeightsAreHundredthsOfAPercent) {
    struct Case {
        mainDBTypes::CaseType type;
        std::vector<int> weights;
    } cases[] = {
        {mainDBTypes::CaseType::Case, {0, 0, 5300, 3000, 1500, 200}},
        {mainDBTypes::CaseType::Box, {5678, 3785, 379, 142, 14, 2}},
        {mainDBTypes::CaseType::StickerPack, {0, 0, 8230, 1540, 210, 20}},
        {mainDBTypes::CaseType::CharmPack, {0, 0, 7210, 2410, 360, 20}},
    };
    for (const Case& c : cases) EXPECT_EQ(DropTable(Standard(c.type)).Weights(), c.weights);
}

TEST(DropTable, WalkFromTheRarestEntryAtItsBoundaries) {
    const DropTable caseTable(Standard(mainDBTypes::CaseType::Case));
    const DropTable boxTable(Standard(mainDBTypes::CaseType::Box));
    const DropTable custom({60, 30, 10});  // three entries: Common, Uncommon, Rare only
    struct Case {
        const DropTable* table;
        int draw;
        std::optional<R> rarity;
    } cases[] = {
        {&caseTable, 0, R::Arcane},      {&caseTable, 200, R::Arcane},
        {&caseTable, 201, R::Legendary}, {&caseTable, 1700, R::Legendary},
        {&caseTable, 4700, R::Epic},     {&caseTable, 4701, R::Rare},
        {&caseTable, 10000, R::Rare},    {&boxTable, 0, R::Arcane},
        {&boxTable, 10000, R::Common},   {&custom, 0, R::Rare},
        {&custom, 1000, R::Rare},        {&custom, 1001, R::Uncommon},
        {&custom, 4001, R::Common},      {&custom, 10000, R::Common},
    };
    for (const Case& c : cases) {
        const std::optional<int> picked = c.table->RarityFor(c.draw);
        ASSERT_TRUE(picked.has_value()) << c.draw;
        EXPECT_EQ(static_cast<R>(*picked), *c.rarity) << "draw " << c.draw;
    }
}

TEST(DropTable, ATableShortOfTheWholeLeavesTheTopDrawsUnpicked) {
    const DropTable shortTable({50, 40});  // 9000 of 10000
    // Index 1 takes draws 0 to 4000 and index 0 takes 4001 to 9000, which leaves the 1000 draws
    // from 9001 to 10000 without a rarity.
    EXPECT_EQ(shortTable.RarityFor(9000), std::optional<int>(0));
    EXPECT_EQ(shortTable.RarityFor(9001), std::nullopt);
    EXPECT_EQ(shortTable.DrawsSelectingNone(), 1000);
    EXPECT_EQ(DropTable({}).RarityFor(0), std::nullopt);
}

TEST(DropTable, DrawCountsFollowTheWalkOutOf10001) {
    const DropTable caseTable(Standard(mainDBTypes::CaseType::Case));
    EXPECT_EQ(caseTable.DrawsSelecting(5), 201);
    EXPECT_EQ(caseTable.DrawsSelecting(4), 1500);
    EXPECT_EQ(caseTable.DrawsSelecting(3), 3000);
    EXPECT_EQ(caseTable.DrawsSelecting(2), 5300);
    EXPECT_EQ(caseTable.DrawsSelecting(1), 0);
    EXPECT_EQ(caseTable.DrawsSelecting(0), 0);
    const DropTable boxTable(Standard(mainDBTypes::CaseType::Box));
    // These equal the weights except for the last, 3 instead of 2, because draw 0 also falls to
    // the rarest entry. They sum to 10001, so no draw is left over.
    const int box[] = {5678, 3785, 379, 142, 14, 3};
    for (int r = 0; r < 6; ++r) EXPECT_EQ(boxTable.DrawsSelecting(r), box[r]) << r;
    EXPECT_EQ(boxTable.DrawsSelectingNone(), 0);
    // A rarity outside the table counts zero draws on either side.
    EXPECT_EQ(boxTable.DrawsSelecting(6), 0);
    EXPECT_EQ(boxTable.DrawsSelecting(-1), 0);
}

// 100 000 seeded cell draws per standard table: every rarity within 4 standard deviations of its
// chance out of 10001.
TEST(DropTable, SeededDrawsMatchTheStatedChances) {
    constexpr int Draws = 100000;
    // The fixed seed makes each run draw the same numbers, so the test cannot fail by chance from
    // one run to the next.
    platform::Random random(20240611);
    for (int type = 0; type < mainDBTypes::CaseTypeCount; ++type) {
        const DropTable table(Standard(static_cast<mainDBTypes::CaseType>(type)));
        std::vector<int> seen(6, 0);
        for (int i = 0; i < Draws; ++i)
            if (auto r = table.RarityFor(random.Range(0, DropTable::DrawCount))) ++seen[static_cast<size_t>(*r)];
        for (int r = 0; r < 6; ++r) {
            const double p = static_cast<double>(table.DrawsSelecting(r)) / DropTable::DrawCount;
            // Standard deviation of a binomial count. For 201 draws in 10001 about 2010 hits are
            // expected with a sigma near 44, so roughly 178 either way is allowed. A rarity with
            // no draws has sigma 0 and must never appear; the tiny extra term only absorbs
            // rounding.
            const double sigma = std::sqrt(Draws * p * (1 - p));
            EXPECT_LE(std::abs(seen[static_cast<size_t>(r)] - Draws * p), 4 * sigma + 1e-9)
                << "table " << type << " rarity " << r;
        }
    }
}

}  // namespace
