#pragma once
// The tally of several openings of one case in a row: every drop with its rarity and price, what the
// drops are worth together and what the opened cases cost. Drops are priced in Gold; a case bought with
// Coin has no Gold cost to weigh them against, so the balance is only given for Gold cases.
#include <optional>
#include <string>
#include <vector>

#include "catalogue/CatalogueTypes.h"

class OpeningSummary {
public:
    struct Drop {
        std::string name;
        mainDBTypes::RarityGradation rarity = mainDBTypes::RarityGradation::Common;
        double price = 0;
        bool stattrack = false;
    };

    OpeningSummary() = default;
    OpeningSummary(std::string caseName, mainDBTypes::Currency currency, double pricePerCase);

    void Add(Drop drop);

    const std::string& CaseName() const { return caseName; }
    const std::vector<Drop>& Drops() const { return drops; }
    mainDBTypes::Currency CaseCurrency() const { return currency; }
    // The summed prices of the drops, in Gold.
    double DropsValue() const;
    // One case's shop price for every drop, in CaseCurrency().
    double CasesCost() const;
    // Value less cost, when both are Gold; none for a Coin case.
    std::optional<double> Balance() const;

private:
    std::string caseName;
    mainDBTypes::Currency currency = mainDBTypes::Currency::Gold;
    double pricePerCase = 0;
    std::vector<Drop> drops;
};
