// The case screen's buy control hands over to the market's purchase panel. Kept apart from the
// screen's other operations so that only programs with the market link against it.
#include "cases/CaseLogic.h"
#include "market/StoreEngine.h"

void CaseLogic::PurchaseCase() {
    if (spinning) return;
    CloseCasino();
    if (StoreEngine::instance) StoreEngine::instance->OpenCasePurchasePanel(case_.name);
}
