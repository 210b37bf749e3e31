/*
 * Totals are computed from the stored drops on each call, so they follow Add with no running sum
 * to maintain.
 */
#include "cases/OpeningSummary.h"

#include <utility>

OpeningSummary::OpeningSummary(std::string caseName, mainDBTypes::Currency currency, double pricePerCase)
    : caseName(std::move(caseName)), currency(currency), pricePerCase(pricePerCase) {}

void OpeningSummary::Add(Drop drop) { drops.push_back(std::move(drop)); }

double OpeningSummary::DropsValue() const {
    double total = 0;
    for (const Drop& drop : drops) total += drop.price;
    return total;
}

double OpeningSummary::CasesCost() const { return pricePerCase * static_cast<double>(drops.size()); }

std::optional<double> OpeningSummary::Balance() const {
    // Drop prices are in Gold; subtracting a cost in another currency would mix units.
    if (currency != mainDBTypes::Currency::Gold) return std::nullopt;
    return DropsValue() - CasesCost();
}
