/*
 * Checks the price, balance and purchase texts for both currencies in English and Russian. Each
 * row gives one amount and the three strings expected for it, and a parameterised test runs every
 * row in a freshly started localization scene.
 */
#include "catalogue/CurrencyTexts.h"

#include <gtest/gtest.h>

#include "localization/LocalizationScene.h"

namespace {

using Currency = mainDBTypes::Currency;

// The amount is a double, so the rows mix whole, fractional and zero values to show that prices
// carry no needless decimals: 1500 stays "1500" and 12.5 stays "12.5".
struct TextCase {
    const char* language;
    double amount;
    Currency currency;
    const char* price;
    const char* balance;
    const char* buyFor;
};

// Gold balances keep two decimals as the top bar shows them; prices and Coin read as plain numbers.
const TextCase Cases[] = {
    {"en_US", 1500, Currency::Gold, "1500 Gold", "Balance: 1500.00 Gold", "Buy for 1500 Gold"},
    {"en_US", 12.5, Currency::Gold, "12.5 Gold", "Balance: 12.50 Gold", "Buy for 12.5 Gold"},
    {"en_US", 0, Currency::Coin, "0 Coin", "Balance: 0 Coin", "Buy for 0 Coin"},
    {"en_US", 100000, Currency::Coin, "100000 Coin", "Balance: 100000 Coin", "Buy for 100000 Coin"},
    {"ru_RU", 4500, Currency::Gold, "4500 зол.", "Баланс: 4500.00 зол.", "Купить за 4500 зол."},
    {"ru_RU", 280, Currency::Coin, "280 мон.", "Баланс: 280 мон.", "Купить за 280 мон."},
};

class CurrencyTextsTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CurrencyTextsTest, NamesTheAmountInItsCurrencyAndTheLanguage) {
    const TextCase& test = GetParam();
    localizationtest::LocalizationScene game;
    game.Start();
    // The text functions take no language argument, so the language has to be loaded first. The
    // ASSERT stops the test there, since comparing texts in another language would only add
    // misleading failures.
    ASSERT_TRUE(game.manager->LoadLocalizedText(test.language));
    EXPECT_EQ(PriceText(test.amount, test.currency), test.price);
    EXPECT_EQ(BalanceText(test.amount, test.currency), test.balance);
    EXPECT_EQ(BuyForText(test.amount, test.currency), test.buyFor);
}

INSTANTIATE_TEST_SUITE_P(Amounts, CurrencyTextsTest, ::testing::ValuesIn(Cases));

}  // namespace
