/*
 * Attaches a StripHighlight and two LiveText components to an already built case screen. The text
 * callbacks ask CaseLogic for the current case when they run, so price, balance and currency
 * follow a change of case without new wiring.
 */
#include "scene/cases/CaseScreenExtras.h"

#include "cases/CaseLogic.h"
#include "catalogue/CurrencyTexts.h"
#include "catalogue/PlayerData.h"
#include "platform/widgets/Text.h"
#include "scene/cases/StripHighlight.h"
#include "ui/LiveText.h"

namespace scene {

void WireCaseScreenExtras(CaseLogic& logic, const CaseScreenParts& parts) {
    CaseLogic* target = &logic;
    auto& highlight = parts.casino->AddComponent<StripHighlight>();
    highlight.logic = target;
    highlight.strip = parts.mainSpinObject;
    highlight.litCell = parts.litCell;
    parts.balance->Object().AddComponent<ui::LiveText>(
        [target] {
            const mainDBTypes::Currency currency = mainDBTypes::PayingCurrency(target->CurrentCase().caseType);
            // Shows 0 as long as there is no PlayerData instance.
            return BalanceText(PlayerData::instance ? PlayerData::instance->GetCurrency(currency) : 0, currency);
        },
        parts.balance);
    parts.buyLabel->Object().AddComponent<ui::LiveText>(
        [target] {
            const mainDBTypes::CaseInfo& shown = target->CurrentCase();
            return BuyForText(shown.price, mainDBTypes::PayingCurrency(shown.caseType));
        },
        parts.buyLabel);
}

}  // namespace scene
