#pragma once
// The rewarded ad that grants a case: usually the "Fable" Case, now and then the "Nameless" Case.
// The overview does not open for a case: OnCaseGranted tells the scene which case was added.
#include <string>

#include "ads/yads_rew_casino.h"
#include "platform/core/Event.h"

class yads_rew_cases : public platform::ComponentOf<yads_rew_cases, yads_rew_casino> {
public:
    // With the catalogue name of the case just added to the inventory.
    platform::Event<const std::string&> OnCaseGranted;

protected:
    void HandleRewarded(int amount, const std::string& type) override;
};
