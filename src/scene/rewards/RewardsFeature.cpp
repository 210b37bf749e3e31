#include "scene/rewards/RewardsFeature.h"

#include "catalogue/mainDB.h"
#include "platform/core/GameObject.h"
#include "rewards/NamedRewardDraw.h"
#include "rewards/yads_rew_cases.h"
#include "scene/common/SceneContext.h"
#include "scene/rewards/RewardCaseNotice.h"
#include "scene/rewards/RewardsPanel.h"
#include "scene/rewards/RewardsReadyMark.h"
#include "ui/Closable.h"

namespace scene {
namespace {

// Searches only the collection the reward names. A negative or too large index, or a name not
// found there, gives an empty sprite.
platform::Sprite ItemIcon(const mainDB& catalogue, const rewards::NamedReward& reward) {
    if (reward.collection >= 0 && static_cast<size_t>(reward.collection) < catalogue.mainDB_.size())
        for (const auto& item : catalogue.mainDB_[static_cast<size_t>(reward.collection)].collection)
            if (item.name == reward.name) return item.icon;
    return {};
}

// Cases have their own list, so the name alone is enough to find one.
platform::Sprite CaseIcon(const mainDB& catalogue, std::string_view name) {
    for (const auto& info : catalogue.caseDB_)
        if (info.name == name) return info.icon;
    return {};
}

// The picture passed in is the common reward's. The cast makes the division fractional: a
// threshold of 5 with a DrawEnd of 100 would give 0.05, where integer division would give 0.
RewardCard Card(const char* name, RewardedPlacement* placement, platform::Sprite icon,
                const rewards::NamedRewardTable& table) {
    return {name,
            placement,
            std::move(icon),
            std::string(table.common.name),
            std::string(table.rare.name),
            static_cast<double>(table.threshold) / rewards::DrawEnd};
}

// The random cheap Arcane: its pool is the trading place's, known only once the game runs.
RewardCard RandomArcaneCard(const mainDB& catalogue, RewardedPlacement* placement) {
    RewardCard card{"RandomArcane",       placement,          platform::Sprite{"art/glow"},
                    "RewardRandomArcane", "RewardArcanePool", 0};
    card.describedByKeys = true;
    const auto arcane = static_cast<size_t>(mainDBTypes::RarityGradation::Arcane);
    if (arcane < catalogue.rarityColor.size()) card.iconTint = catalogue.rarityColor[arcane];
    // Which Arcane is drawn from the market's pool when the ad ends; the card shows the shape of the
    // first knife of that rarity in the catalogue against the rarity's glow.
    for (const auto& group : catalogue.mainDB_)
        for (const auto& item : group.collection)
            if (card.silhouette.name.empty() && item.rarity == mainDBTypes::RarityGradation::Arcane &&
                mainDBTypes::InventoryKindOf(item.type) == mainDBTypes::ItemType::Knife)
                card.silhouette = item.icon;
    return card;
}

}  // namespace

void AddRewardsFeature(SceneContext& context) {
    const mainDB& catalogue = *context.managers.catalogue;
    const ItemRewardPlacements& ads = context.managers.itemRewards;
    using namespace rewards;
    const std::vector<RewardCard> cards = {
        Card("Awm", ads.awms, ItemIcon(catalogue, AwmReward.common), AwmReward),
        Card("Daggers", ads.daggers, ItemIcon(catalogue, DaggerReward.common), DaggerReward),
        Card("Deagle", ads.deagles, ItemIcon(catalogue, DeagleReward.common), DeagleReward),
        Card("Sticker", ads.stickers, ItemIcon(catalogue, StickerReward.common), StickerReward),
        Card("Case", ads.cases, CaseIcon(catalogue, CaseReward.common.name), CaseReward),
        RandomArcaneCard(catalogue, ads.randarc),
    };
    const RewardsPanelParts parts = BuildRewardsPanel(context.Canvas(), *context.topBar.bar, cards);
    // Under the panels: the overview of an item an ad has just granted opens over it.
    context.layers.Place(Layer::Screens, *parts.panel);
    parts.panel->AddComponent<Closable>(parts.closeButton);
    if (ads.cases) {
        RewardCaseNotice& notice = BuildRewardCaseNotice(*parts.panel);
        RewardCaseNotice* shown = &notice;
        const mainDB* cases = &catalogue;
        notice.grants = ads.cases->OnCaseGranted.Subscribe(
            [shown, cases](const std::string& name) { shown->Show(name, CaseIcon(*cases, name)); });
    }
    std::vector<const RewardedPlacement*> placements;
    for (const RewardCard& card : cards) placements.push_back(card.placement);
    AddRewardsReadyMark(*parts.openButton, std::move(placements));
}

}  // namespace scene
