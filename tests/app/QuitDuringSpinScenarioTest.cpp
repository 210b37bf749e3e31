// Closing the game during a spin: the spin is settled once, as the skip would settle it, before the
// save is written, and the next start shows it settled in the save, the balance and the history.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <numeric>
#include <string>
#include <vector>

#include "app/ScenarioRunner.h"
#include "catalogue/BalanceFormat.h"
#include "history/HistoryReader.h"
#include "support/TempDir.h"

namespace {

using scenariotest::RunScenario;
using scenariotest::ScenarioRun;
using scenariotest::TextOf;

// The records of one kind in the data folder's history.
std::vector<history::HistoryRecord> RecordsOf(const std::filesystem::path& dir, const std::string& kind) {
    std::vector<history::HistoryRecord> found;
    for (history::HistoryRecord& record : history::ReadHistoryFile(dir / "history.jsonl").records)
        if (record.kind == kind) found.push_back(std::move(record));
    return found;
}

double Won(const std::filesystem::path& dir, const std::string& kind) {
    double gold = 0;
    for (const history::HistoryRecord& record : RecordsOf(dir, kind)) gold += record.won[history::Gold];
    return gold;
}

double Spent(const std::filesystem::path& dir, const std::string& kind) {
    double gold = 0;
    for (const history::HistoryRecord& record : RecordsOf(dir, kind)) gold += record.spent[history::Gold];
    return gold;
}

// The game started again: the save it loaded, and the Gold the top bar shows.
struct Restarted {
    nlohmann::json save;
    std::string gold;
};

Restarted StartAgain(const std::filesystem::path& dir) {
    const ScenarioRun again = RunScenario("after_quit_during_spin.script", dir);
    EXPECT_EQ(again.exitCode, 0) << again.errors;
    if (again.outputs.size() != 3u) {
        ADD_FAILURE() << "the restart printed " << again.outputs.size() << " outputs";
        return {};
    }
    return {again.Save(), TextOf(again.Dump("Canvas/TopBar/Gold/Value"))};
}

TEST(QuitDuringSpinScenarioTest, AQuitDuringACasinoSpinPaysItsDrawnResultOnce) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("quit_during_casino_spin.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 1u);
    EXPECT_FALSE(run.Dump("Canvas/Casino/Spin")["components"][1]["interactable"].get<bool>())
        << "the strip still moves at the quit";

    const std::vector<history::HistoryRecord> spins = RecordsOf(dir.Path(), history::KindCasino);
    ASSERT_EQ(spins.size(), 1u) << "the spin reached the history once";
    EXPECT_DOUBLE_EQ(spins[0].spent[history::Gold], 100);

    const Restarted restarted = StartAgain(dir.Path());
    const double expected = Won(dir.Path(), history::KindReward) - 100 + spins[0].won[history::Gold];
    EXPECT_DOUBLE_EQ(restarted.save["gold"].get<double>(), expected) << "the stake went and the payout came";
    EXPECT_EQ(restarted.save["points"], 100) << "one spin's experience";
    EXPECT_EQ(RecordsOf(dir.Path(), history::KindCasino).size(), 1u) << "the restart settled nothing more";
    EXPECT_EQ(restarted.gold, FormatGold(expected)) << "the top bar shows the settled balance";
}

TEST(QuitDuringSpinScenarioTest, AQuitDuringACaseSpinGrantsItsDropOnce) {
    testsupport::TempDir dir;
    const ScenarioRun run = RunScenario("quit_during_case_spin.script", dir.Path());
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    ASSERT_EQ(run.outputs.size(), 1u);
    EXPECT_FALSE(run.Dump("Canvas/CaseScreen/Open")["components"][1]["interactable"].get<bool>())
        << "the strip still moves at the quit";

    const std::vector<history::HistoryRecord> openings = RecordsOf(dir.Path(), history::KindCase);
    ASSERT_EQ(openings.size(), 1u) << "the opening reached the history once";
    ASSERT_EQ(openings[0].items.size(), 1u);

    const Restarted restarted = StartAgain(dir.Path());
    const nlohmann::json& entries = restarted.save["itemData"];
    ASSERT_EQ(entries.size(), 1u) << "the case became its drop";
    EXPECT_EQ(entries[0]["info"]["name"], openings[0].items[0].name);
    EXPECT_EQ(restarted.save["points"], 100) << "one opening's experience";
    const std::vector<int> spins = restarted.save["qtySpins"].get<std::vector<int>>();
    EXPECT_EQ(std::accumulate(spins.begin(), spins.end(), 0), 1) << "one opening counted";
    const double expected = Won(dir.Path(), history::KindReward) - Spent(dir.Path(), history::KindShop);
    EXPECT_DOUBLE_EQ(restarted.save["gold"].get<double>(), expected);
    EXPECT_EQ(restarted.gold, FormatGold(expected));
    EXPECT_EQ(RecordsOf(dir.Path(), history::KindCase).size(), 1u) << "the restart settled nothing more";
}

}  // namespace
