#pragma once
// One line of the drop history: when something happened, what kind of thing it was, where it came
// from, the items it moved and what it won and cost in each currency. Plain values; the line format
// lives in HistoryLine and the figures drawn from many records in HistoryStats.
#include <array>
#include <string>
#include <vector>

namespace history {

// What a record is about, as written in its "kind" member.
inline constexpr const char* KindCase = "case";
inline constexpr const char* KindCraft = "craft";
inline constexpr const char* KindShop = "shop";
inline constexpr const char* KindMarketBuy = "market_buy";
inline constexpr const char* KindMarketSell = "market_sell";
inline constexpr const char* KindCasino = "casino";
inline constexpr const char* KindReward = "reward";

// Indices into the per-currency amounts, matching the catalogue's Currency values.
inline constexpr int Gold = 0;
inline constexpr int Coin = 1;
inline constexpr int CurrencyCount = 2;
// The rarities a case can drop, Common (0) to Arcane (5).
inline constexpr int DropRarityCount = 6;
inline constexpr int Arcane = 5;

struct HistoryItem {
    std::string id;  // "collection/position" in the catalogue; a case's own name for a case
    std::string name;
    int rarity = 0;  // the catalogue's rarity value, 0..7
    double price = 0;
    bool stattrack = false;
    bool operator==(const HistoryItem&) const = default;
};

struct HistoryRecord {
    std::string time;    // UTC, "2026-12-24T15:56:33Z"
    std::string kind;    // one of the Kind constants
    std::string source;  // the case's name, "craft", "market", "casino", the reward's name...
    std::vector<HistoryItem> items;
    std::array<double, CurrencyCount> won{};
    std::array<double, CurrencyCount> spent{};
    // Case openings only: each rarity's disclosed chance in percent when the case was opened,
    // Common to Arcane; empty for other kinds.
    std::vector<double> odds;
    bool operator==(const HistoryRecord&) const = default;
};

}  // namespace history
