#pragma once
// The fixed two-way rewards of the item ads: a draw r in [0, 101) gives the common reward when r is
// at or above the threshold and the rare one below it, so the rare one comes threshold/101 of the time.
#include <string_view>

namespace rewards {

inline constexpr int DrawEnd = 101;

struct NamedReward {
    int collection = 0;  // index into the catalogue's collections; unused for cases
    std::string_view name;
};

struct NamedRewardTable {
    NamedReward common;
    NamedReward rare;
    int threshold = 0;
};

inline const NamedReward& PickNamedReward(const NamedRewardTable& table, int r) {
    return r >= table.threshold ? table.common : table.rare;
}

inline constexpr NamedRewardTable AwmReward{{7, "AWM \"Phoenix\""}, {15, "AWM \"Treasure Hunter\""}, 9};
// The rare dagger's catalogue name has no space before its opening quote.
inline constexpr NamedRewardTable DaggerReward{{21, "Dual Daggers \"Jaws\""}, {15, "Dual Daggers\"Harmony\""}, 8};
inline constexpr NamedRewardTable DeagleReward{{3, "Desert Eagle \"Glory\""}, {15, "Desert Eagle \"Aureate\""}, 10};
inline constexpr NamedRewardTable StickerReward{{30, "Sticker \"Sultry\""}, {9, "Sticker \"Gold Skull\""}, 10};
inline constexpr NamedRewardTable CaseReward{{0, "\"Fable\" Case"}, {0, "\"Nameless\" Case"}, 9};

}  // namespace rewards
