#pragma once
// The item a roulette strip cell shows. The roulette writes it before every spin and reads the
// winning cell's info when the strip stops.
#include "catalogue/ItemInfo.h"
#include "platform/core/Component.h"

class SpinItemInfo : public platform::ComponentOf<SpinItemInfo> {
public:
    ItemInfo itemInfo;

    void DescribeState(nlohmann::ordered_json& out) const override;
};
