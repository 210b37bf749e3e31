/*
 * Compares whole tooltip strings, markup and line breaks included, with what ItemTooltipText
 * builds from a filled facts record and CaseTooltipText from a CaseInfo. The inputs are written
 * out by hand, so the tests need neither a catalogue nor a save. A change to the wording, the
 * colour tags or the order of the lines shows up here as a mismatch.
 */
#include "catalogue/ItemTooltip.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Pattern = ItemTooltipFacts::Pattern;
using RarityGradation = mainDBTypes::RarityGradation;
using Type = mainDBTypes::Type;

// The three bytes come back as the tag colour #8847ff in the expected texts, which checks the
// hexadecimal formatting too.
constexpr platform::Color Violet = platform::Color::FromBytes(0x88, 0x47, 0xff);

// With no language table loaded every text shows its English wording, its key.
TEST(ItemTooltipTest, NameRarityPriceAndPatternEachHaveTheirLine) {
    struct Case {
        const char* what;
        ItemTooltipFacts facts;
        const char* text;
    };
    // The rows cover the optional parts one by one. A pattern number is padded to three digits, so
    // 27 shows as 027, and with Pattern::OnPurchase the number is ignored: the last row passes 1
    // and expects no digit. A price has two decimals, 1.5 giving 1.50, while 0 and NaN both give
    // the no-price line.
    const Case cases[] = {
        {"a weapon skin with its pattern",
         {"AKR12 \"Fernlight Rune\"", Type::AKR12, RarityGradation::Epic, Violet, false, 64, Pattern::Number, 27},
         "<b>AKR12 \"Fernlight Rune\"</b>\n<color=#8847ff>Epic</color>\nPrice: 64.00 G\nPattern: 027"},
        {"StatTrack",
         {"M4 \"Kindling\"", Type::M4, RarityGradation::Arcane, Violet, true, 889.65, Pattern::Number, 527},
         "<b>M4 \"Kindling\"</b>\n<color=#8847ff>Arcane</color> · <color=#eead3e>StatTrack</color>\nPrice: 889.65 G\n"
         "Pattern: 527"},
        {"a sticker: its kind, and no pattern line",
         {"Sticker \"Ranked Lightning\"", Type::Sticker, RarityGradation::Rare, Violet, false, 9.44, Pattern::None, 0},
         "<b>Sticker \"Ranked Lightning\"</b>\n<color=#8847ff>Rare</color> · Sticker\nPrice: 9.44 G"},
        {"a charm",
         {"Charm \"Bolt\"", Type::Charm, RarityGradation::Common, Violet, false, 1.5, Pattern::None, 0},
         "<b>Charm \"Bolt\"</b>\n<color=#8847ff>Common</color> · Charm\nPrice: 1.50 G"},
        {"no price: said so, not 0.00",
         {"AWM \"Twofold\"", Type::AWM, RarityGradation::Common, Violet, false, 0, Pattern::None, 0},
         "<b>AWM \"Twofold\"</b>\n<color=#8847ff>Common</color>\nNo market price"},
        {"an undefined price counts as none",
         {"AWM \"Twofold\"", Type::AWM, RarityGradation::Common, Violet, false, std::nan(""), Pattern::None, 0},
         "<b>AWM \"Twofold\"</b>\n<color=#8847ff>Common</color>\nNo market price"},
        {"a trading-place entry: the pattern comes with the copy bought",
         {"FAMAS \"Braid\"", Type::Famas, RarityGradation::Legendary, Violet, false, 271.55, Pattern::OnPurchase, 1},
         "<b>FAMAS \"Braid\"</b>\n<color=#8847ff>Legendary</color>\nPrice: 271.55 G\nPattern: rolled on purchase"},
    };
    for (const Case& test : cases) EXPECT_EQ(ItemTooltipText(test.facts), test.text) << test.what;
}

TEST(ItemTooltipTest, ACaseShowsItsKindAndItsPriceInItsOwnCurrency) {
    mainDBTypes::CaseInfo box;
    box.name = "Rival Box";
    box.caseType = mainDBTypes::CaseType::Box;
    box.price = 280;
    // Copied from the box so that the price of 280 stays the same and the different currency can
    // come from caseType alone.
    mainDBTypes::CaseInfo pack = box;
    pack.name = "Sticker Pack One";
    pack.caseType = mainDBTypes::CaseType::StickerPack;
    // A box is bought with Coin, every other kind with Gold.
    EXPECT_EQ(CaseTooltipText(box), "<b>Rival Box</b>\nBox\nPrice: 280 Coin");
    EXPECT_EQ(CaseTooltipText(pack), "<b>Sticker Pack One</b>\nStickerPack\nPrice: 280 Gold");
}

}  // namespace
