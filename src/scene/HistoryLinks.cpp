#include "scene/HistoryLinks.h"

#include <string>
#include <vector>

#include "ads/RewardedPlacement.h"
#include "ads/yads_rew_freecoins.h"
#include "ads/yads_rew_freegold.h"
#include "cases/CaseLogic.h"
#include "cases/CaseOdds.h"
#include "cases/DropTable.h"
#include "catalogue/AccountEngine.h"
#include "catalogue/mainDB.h"
#include "craft/CraftSystem.h"
#include "history/DropHistory.h"
#include "history/HistoryEntries.h"
#include "market/StoreEngine.h"
#include "minigames/casino/Casino.h"
#include "minigames/clicker/Clicker.h"
#include "promo/Promocodes.h"
#include "rewards/yads_rew_cases.h"

namespace scene {
namespace {

using history::HistoryRecord;

// Sets only the kind and the source; the caller adds items, amounts and odds.
HistoryRecord Record(const char* kind, std::string source) {
    HistoryRecord record;
    record.kind = kind;
    record.source = std::move(source);
    return record;
}

// A case granted as a reward is worth its shop price in the currency it is sold for.
void AddEntry(HistoryRecord& record, const mainDB& catalogue, const ItemData& entry) {
    // The price comes from the catalogue here, not from the entry. Amounts add up, so two cases
    // priced 50 in the same currency leave 100 won.
    if (entry.type == mainDBTypes::ItemType::Case) {
        const history::HistoryItem item = history::CaseOf(catalogue, entry.info.name);
        const auto currency = mainDBTypes::PayingCurrency(catalogue.FindCase(entry.info.name).caseType);
        record.won[static_cast<size_t>(currency)] += item.price;
        record.items.push_back(item);
        return;
    }
    record.items.push_back(history::ItemOf(catalogue, entry));
    record.won[history::Gold] += entry.price;
}

// The chance of each rarity the case screen disclosed, Common to Arcane.
std::vector<double> DisclosedOdds(const CaseLogic& cases) {
    std::vector<double> odds(history::DropRarityCount, 0.0);
    for (const CaseOdds::RarityLine& line : CaseOdds::Disclose(DropTable(cases.chances), cases.items).rarities)
        if (line.rarity >= 0 && line.rarity < history::DropRarityCount)
            odds[static_cast<size_t>(line.rarity)] = line.percent;
    return odds;
}

void LinkCases(CaseLogic& cases, const mainDB& catalogue, history::DropHistory& log) {
    CaseLogic* logic = &cases;
    log.feeds.push_back(cases.OnDropGranted.Subscribe([logic, &catalogue, &log](const CaseDrop& drop) {
        // Read when the drop happens, not when the link is made, so the logic must still have the
        // opened case as its current one when it raises the event.
        const mainDBTypes::CaseInfo& opened = logic->CurrentCase();
        HistoryRecord record = Record(history::KindCase, opened.name);
        AddEntry(record, catalogue, drop.item);
        // Cost and worth may be in different currencies: a case bought for 100 coins that drops an
        // item worth 30 gold records 100 coins spent and 30 gold won.
        record.spent[static_cast<size_t>(mainDBTypes::PayingCurrency(opened.caseType))] = opened.price;
        record.odds = DisclosedOdds(*logic);
        log.Record(std::move(record));
    }));
}

void LinkCraft(CraftSystem& craft, const mainDB& catalogue, history::DropHistory& log) {
    craft.onCrafted = [&catalogue, &log](const std::vector<ItemData>& inputs, const ItemData& made) {
        HistoryRecord record = Record(history::KindCraft, "craft");
        AddEntry(record, catalogue, made);
        // The inputs follow the result, valued as what the trade gave up.
        for (const ItemData& input : inputs) {
            record.items.push_back(history::ItemOf(catalogue, input));
            // Summed over the inputs: ten items at 2 gold record 20 spent, beside the worth of the
            // result that AddEntry has put under won.
            record.spent[history::Gold] += input.price;
        }
        log.Record(std::move(record));
    };
}

void LinkMarket(StoreEngine& store, const mainDB& catalogue, history::DropHistory& log) {
    store.onItemBought = [&catalogue, &log](const ItemData& bought) {
        HistoryRecord record = Record(history::KindMarketBuy, "market");
        record.items.push_back(history::ItemOf(catalogue, bought));
        record.spent[history::Gold] = bought.price;
        log.Record(std::move(record));
    };
    store.onItemSold = [&catalogue, &log](const ItemData& sold) {
        HistoryRecord record = Record(history::KindMarketSell, "market");
        record.items.push_back(history::ItemOf(catalogue, sold));
        record.won[history::Gold] = sold.price;
        log.Record(std::move(record));
    };
    StoreEngine* shop = &store;
    log.feeds.push_back(
        store.OnCasesBought.Subscribe([shop, &catalogue, &log](const mainDBTypes::CaseInfo& bought, int count) {
            HistoryRecord record = Record(history::KindShop, "shop");
            for (int i = 0; i < count; ++i) record.items.push_back(history::CaseOf(catalogue, bought.name));
            // The panel's total for the copies bought, in the currency it asked for.
            record.spent[static_cast<size_t>(shop->currency)] = shop->currentPrice;
            log.Record(std::move(record));
        }));
}

std::function<void(const std::vector<ItemData>&, double, double)> RewardRecorder(std::string source,
                                                                                 const mainDB& catalogue,
                                                                                 history::DropHistory& log) {
    return
        [source = std::move(source), &catalogue, &log](const std::vector<ItemData>& items, double gold, double coin) {
            HistoryRecord record = Record(history::KindReward, source);
            for (const ItemData& entry : items) AddEntry(record, catalogue, entry);
            record.won[history::Gold] += gold;
            record.won[history::Coin] += coin;
            log.Record(std::move(record));
        };
}

void LinkRewards(const SceneManagers& managers, history::DropHistory& log) {
    const mainDB& catalogue = *managers.catalogue;
    const std::pair<RewardedPlacement*, const char*> ads[] = {{managers.freeGold, "ad:gold"},
                                                              {managers.freeCoins, "ad:coin"},
                                                              {managers.itemRewards.awms, "ad:awm"},
                                                              {managers.itemRewards.daggers, "ad:daggers"},
                                                              {managers.itemRewards.deagles, "ad:deagle"},
                                                              {managers.itemRewards.stickers, "ad:sticker"},
                                                              {managers.itemRewards.cases, "ad:case"},
                                                              {managers.itemRewards.randarc, "ad:arcane"}};
    for (const auto& [placement, source] : ads)
        if (placement) placement->onRewardGranted = RewardRecorder(source, catalogue, log);
    const auto paid = [&log](std::string source, double gold, double coin) {
        HistoryRecord record = Record(history::KindReward, std::move(source));
        record.won = {gold, coin};
        log.Record(std::move(record));
    };
    if (managers.account)
        managers.account->onRewardTaken = [paid](const std::string& key, double gold, double coin) {
            paid(key, gold, coin);
        };
    if (managers.promocodes)
        managers.promocodes->onRedeemed = [paid](const std::string& code, double gold, double coin) {
            paid("promo:" + code, gold, coin);
        };
}

}  // namespace

void LinkHistory(const SceneManagers& managers, SceneLinks& links) {
    history::DropHistory* log = managers.history;
    // Without a history or a catalogue no callback is installed and the links are left as they
    // were.
    if (!log || !managers.catalogue) return;
    const mainDB& catalogue = *managers.catalogue;
    if (managers.cases) LinkCases(*managers.cases, catalogue, *log);
    if (managers.craft) LinkCraft(*managers.craft, catalogue, *log);
    if (managers.store) {
        LinkMarket(*managers.store, catalogue, *log);
        // Has to follow LinkMarket, which assigns the callback copied here, so that a sale
        // reported through the link is recorded like one in the store.
        links.itemSold = managers.store->onItemSold;
    }
    if (managers.casino)
        managers.casino->onSpinEnded = [log](double stake, double payout) {
            HistoryRecord record = Record(history::KindCasino, "casino");
            // Stake and payout are kept apart rather than netted: a stake of 10 that pays 25
            // records 10 spent and 25 won.
            record.spent[history::Gold] = stake;
            record.won[history::Gold] = payout;
            log->Record(std::move(record));
        };
    if (managers.clicker)
        managers.clicker->onEarned = [log](double gold, double coin) {
            HistoryRecord record = Record(history::KindReward, "clicker");
            record.won = {gold, coin};
            // Clicker earnings go to Tally, unlike the other events here, which go to Record.
            log->Tally(record);
        };
    LinkRewards(managers, *log);
    links.miniGamePaid = [log](const std::string& game, int amount) {
        HistoryRecord record = Record(history::KindReward, game);
        // One amount is paid in both currencies, so 20 records 20 gold and 20 coins.
        record.won = {double(amount), double(amount)};
        log->Record(std::move(record));
    };
}

}  // namespace scene
