#pragma once
// What the case screen shows besides CaseLogic's own parts: the lit cell under the marker while the
// strip slows, the balance of the currency the case is sold in and the price on the buy control.
#include "scene/cases/CaseScreen.h"

class CaseLogic;

namespace scene {

void WireCaseScreenExtras(CaseLogic& logic, const CaseScreenParts& parts);

}  // namespace scene
