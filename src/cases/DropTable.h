#pragma once
// A case's chance table as the roulette draws it: each percentage becomes an integer weight in
// hundredths of a percent, and a draw from 0 to 10000 walks the weights from the rarest entry down,
// taking the first rarity whose running sum reaches the draw.
#include <optional>
#include <vector>

class DropTable {
public:
    // A cell's draw is a whole number in [0, DrawCount).
    static constexpr int DrawCount = 10001;

    explicit DropTable(const std::vector<float>& chances);

    const std::vector<int>& Weights() const { return weights; }
    // None when the draw lies past the table's total (only for totals below 10000).
    std::optional<int> RarityFor(int draw) const;
    // How many of the DrawCount draws select rarity r; 0 outside the table.
    int DrawsSelecting(int rarity) const;
    // How many draws select no rarity.
    int DrawsSelectingNone() const;

private:
    std::vector<int> weights;
    std::vector<int> selecting;
};
