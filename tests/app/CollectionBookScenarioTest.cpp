#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/ScenarioRunner.h"
#include "collectionbook/CollectionBook.h"
#include "support/CollectorSave.h"
#include "support/TempDir.h"

namespace {

using scenariotest::ChildNamed;
using scenariotest::RunScenario;
using scenariotest::ScenarioRun;

// A child that is not in the block counts as inactive.
bool Active(const nlohmann::json& block, const char* child) {
    const nlohmann::json* found = ChildNamed(block, {child});
    return found && (*found)["active"].get<bool>();
}

// The picture's tint: white for an owned item, dark for a missing one.
std::string IconColor(const nlohmann::json& block, const std::string& cell) {
    // Takes the colour from the Icon's first component, so the picture has to stay first there.
    const nlohmann::json* icon = ChildNamed(block, {cell.c_str(), "Icon"});
    return icon ? (*icon)["components"][0]["color"].get<std::string>() : "";
}

TEST(CollectionBookScenarioTest, ACompletedCollectionsRewardIsClaimedOnceAndStaysClaimedAfterARestart) {
    testsupport::TempDir dir;
    testsupport::WriteCollectorSave(dir.Path());
    const ScenarioRun run = RunScenario("collection_book.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 4u);

    const nlohmann::json complete = run.Dump("Canvas/CollectionBook/Collections/List/Collection12");
    EXPECT_TRUE(Active(complete, "Claim"));
    EXPECT_FALSE(Active(complete, "Paid"));
    EXPECT_EQ((*ChildNamed(complete, {"Count"}))["components"][0]["text"], "10 / 10");
    const nlohmann::json half = run.Dump("Canvas/CollectionBook/Collections/List/Collection0");
    EXPECT_FALSE(Active(half, "Claim"));
    EXPECT_TRUE(Active(half, "Pending"));
    EXPECT_EQ((*ChildNamed(half, {"Count"}))["components"][0]["text"], "9 / 17");
    EXPECT_EQ(IconColor(half, "Item0"), "#ffffffff");
    EXPECT_NE(IconColor(half, "Item1"), "#ffffffff");

    const nlohmann::json after = run.Dump("Canvas/CollectionBook/Collections/List/Collection12", 1);
    EXPECT_FALSE(Active(after, "Claim"));
    EXPECT_TRUE(Active(after, "Paid"));
    const nlohmann::json save = run.Save();
    EXPECT_DOUBLE_EQ(save["gold"].get<double>(), testsupport::CollectorGold + CollectionBook::RewardGold);
    EXPECT_EQ(save["collectionRewards"], nlohmann::json::array({testsupport::CollectorComplete}));

    const ScenarioRun again = RunScenario("collection_book_claimed_before.script", dir.Path());
    EXPECT_EQ(again.exitCode, 1);
    EXPECT_NE(again.errors.find("line 6: cannot tap"), std::string::npos) << again.errors;
}

}  // namespace
