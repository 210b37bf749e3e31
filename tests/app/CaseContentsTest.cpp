// Every case of the real catalogue on the case screen: each item it can drop is listed with its
// chance, and the listed chances add up, rarity by rarity, to the odds line above them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "cases/CaseLogic.h"
#include "catalogue/mainDB.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "support/TempDir.h"

namespace {

// A listed chance: "12.34%" reads 12.34 with a rounding of up to 0.005 either way; "<0.01%" is
// anything up to 0.01, so it counts as 0.005 with the same leeway.
struct Chance {
    double value = 0;
    double leeway = 0;
};

std::optional<Chance> ReadChance(const std::string& text) {
    if (text == "<0.01%") return Chance{0.005, 0.005};
    static const std::regex percent(R"((\d+\.\d\d)%)");
    std::smatch match;
    if (!std::regex_match(text, match, percent)) return std::nullopt;
    return Chance{std::strtod(match[1].str().c_str(), nullptr), 0.005};
}

// The percentages of the odds line, in its order (rarest first).
std::vector<double> OddsLinePercents(const std::string& line) {
    static const std::regex percent(R"((\d+\.\d\d)%)");
    std::vector<double> values;
    for (auto it = std::sregex_iterator(line.begin(), line.end(), percent); it != std::sregex_iterator(); ++it)
        values.push_back(std::strtod((*it)[1].str().c_str(), nullptr));
    return values;
}

std::string TextAt(platform::GameObject& object, const char* path) {
    platform::GameObject* found = object.Find(path);
    const auto* text = found ? found->GetComponent<platform::Text>() : nullptr;
    return text ? text->text : std::string("(no label)");
}

TEST(CaseContentsTest, EveryCatalogueCaseListsEachDroppableItemWithAChanceThatAddsUpToItsOddsLine) {
    testsupport::TempDir dir;
    app::RunOptions options;
    options.contentDir = BRASKLIN_CONTENT_DIR;
    options.headless = true;
    options.dataDir = dir.Path().string();
    options.seed = 1;
    app::GameHost host(options);
    host.Start();
    host.Frame(app::GameHost::HeadlessFrameSeconds);
    platform::GameObject& screen = *host.GetScene().Find("Canvas/CaseScreen");
    platform::GameObject& grid = *screen.Find("Includes");
    const mainDB& catalogue = *mainDB::instance;
    ASSERT_GT(catalogue.caseDB_.size(), 40u);
    for (const mainDBTypes::CaseInfo& caseInfo : catalogue.caseDB_) {
        SCOPED_TRACE(caseInfo.name);
        CaseLogic::instance->OpenCasinoInStore(caseInfo.name);
        host.Frame(app::GameHost::HeadlessFrameSeconds);
        // What the case can drop, in the list's order: Common to Arcane, includes order within.
        std::vector<std::pair<std::string, int>> droppable;
        const auto byRarity = catalogue.DroppableItems(caseInfo);
        for (size_t r = 0; r < byRarity.size(); ++r)
            for (const auto& item : byRarity[r]) droppable.emplace_back(item.name, static_cast<int>(r));
        ASSERT_FALSE(droppable.empty());

        size_t shown = 0;
        for (size_t i = 0; i < grid.ChildCount(); ++i) shown += grid.Child(i)->IsActiveSelf() ? 1 : 0;
        ASSERT_EQ(shown, droppable.size()) << "every droppable item gets a slot, and no slot more";

        // Sums per rarity, rarest first like the odds line; a rarity no draw gives lists 0.00%.
        std::vector<Chance> sums;
        int lastRarity = -1;
        for (size_t slot = 0; slot < droppable.size(); ++slot) {
            platform::GameObject& cell = *grid.Child(slot);
            const auto& [name, rarity] = droppable[slot];
            EXPECT_EQ(TextAt(cell, "Rarity/Name"), name) << "slot " << slot;
            EXPECT_EQ(cell.Find("Rarity")->GetComponent<platform::Image>()->color,
                      catalogue.RarityColorOf(static_cast<mainDBTypes::RarityGradation>(rarity)));
            const std::string label = TextAt(cell, "Chance");
            const std::optional<Chance> chance = ReadChance(label);
            ASSERT_TRUE(chance) << "slot " << slot << " reads '" << label << "'";
            if (rarity != lastRarity) sums.insert(sums.begin(), Chance{});
            lastRarity = rarity;
            sums.front().value += chance->value;
            sums.front().leeway += chance->leeway;
        }
        std::erase_if(sums, [](const Chance& sum) { return sum.value == 0; });
        const std::string line = TextAt(screen, "Odds");
        const std::vector<double> odds = OddsLinePercents(line);
        ASSERT_EQ(odds.size(), sums.size()) << line;
        double total = 0;
        for (size_t r = 0; r < odds.size(); ++r) {
            EXPECT_NEAR(sums[r].value, odds[r], sums[r].leeway + 0.005) << "rarity " << r << " of '" << line << "'";
            total += odds[r];
        }
        EXPECT_NEAR(total, 100, 0.005 * static_cast<double>(odds.size()) + 1e-9) << line;
    }
}

}  // namespace
