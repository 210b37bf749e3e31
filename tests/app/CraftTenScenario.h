#pragma once
// What a craft of ten played without the mouse must leave, whichever keys or buttons played it:
// ten chosen, the result shown and saved in place of the ten.
#include <gtest/gtest.h>

#include <string>

#include "app/ScenarioRunner.h"
#include "support/WorkshopSave.h"

namespace scenariotest {

inline void ExpectTenCrafted(const ScenarioRun& run) {
    EXPECT_EQ(TextOf(run.Dump("Canvas/Pages/Inventory/CraftPanel/Status")), "10/10");
    EXPECT_TRUE(run.Dump("Canvas/Overview")["active"].get<bool>()) << "the result is shown";
    const nlohmann::json save = run.Save();
    const size_t before = testsupport::WorkshopSave().itemData.size();
    ASSERT_EQ(save["itemData"].size(), before - 10 + 1);
    EXPECT_EQ(save["itemData"].back()["info"]["collection"], 0) << "one of the Fable collection's next rarity";
}

}  // namespace scenariotest
