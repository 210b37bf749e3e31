#pragma once
// The texts that name an amount of one currency, in the player's language: a price ("1500 Gold"),
// a balance line ("Balance: 2500.00 Gold") and the caption of a buy control that states its total
// ("Buy for 4500 Gold"). Prices read as the shop's tiles do, balances as the top bar does.
#include <string>

#include "catalogue/CatalogueTypes.h"

std::string PriceText(double amount, mainDBTypes::Currency currency);
std::string BalanceText(double balance, mainDBTypes::Currency currency);
std::string BuyForText(double total, mainDBTypes::Currency currency);
