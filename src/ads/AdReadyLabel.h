#pragma once
// The label of an item ad's watch control: "Loading" until its placement has an ad, then "Watch".
// Unlike the currency buttons the control itself stays usable; a press without an ad only logs.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

class LocalizedText;
class RewardedPlacement;

class AdReadyLabel : public platform::ComponentOf<AdReadyLabel> {
public:
    AdReadyLabel() = default;
    AdReadyLabel(RewardedPlacement* placement, LocalizedText* label) : placement(placement), label(label) {}

    RewardedPlacement* placement = nullptr;
    LocalizedText* label = nullptr;

    void OnFirstFrame() override;

private:
    platform::Subscription loaded, loading;
};
