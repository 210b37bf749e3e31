#pragma once
// The rewarded ad that grants a case: usually the "Fable" Case, now and then the "Nameless" Case.
// The overview does not open for a case.
#include "ads/yads_rew_casino.h"

class yads_rew_cases : public platform::ComponentOf<yads_rew_cases, yads_rew_casino> {
protected:
    void HandleRewarded(int amount, const std::string& type) override;
};
