#include "rewards/yads_rew_cases.h"

#include <string>

#include "inventory/InventoryEngine.h"
#include "rewards/NamedItemPlacement.h"

void yads_rew_cases::HandleRewarded(int amount, const std::string& type) {
    CommonRewardSteps(amount, type);
    const rewards::NamedReward& reward = rewards::PickNamedReward(rewards::CaseReward, DrawReward());
    InventoryEngine* inventory = InventoryEngine::instance;
    if (!inventory) return;
    inventory->CreateCase(std::string(reward.name), false);
    ItemData granted;
    granted.info.name = std::string(reward.name);
    granted.type = mainDBTypes::ItemType::Case;
    ReportReward({granted}, 0, 0);
    OnCaseGranted.Raise(granted.info.name);
}
