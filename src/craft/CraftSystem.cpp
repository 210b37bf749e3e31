#include "craft/CraftSystem.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>

#include "ads/yads_inter.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "localization/LocalizationManager.h"
#include "overview/ItemOverview.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Text.h"

namespace {

constexpr int InterstitialEvery = 3;

// The text of a key in the player's language; the key itself while no table has it (tests).
std::string Localized(const std::string& key) {
    try {
        if (LocalizationManager::instance) return LocalizationManager::instance->GetLocalizedValue(key);
    } catch (const std::out_of_range&) {}
    return key;
}

// Replaces the first occurrence only; text without the placeholder comes back unchanged.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
    if (const size_t at = text.find(placeholder); at != std::string::npos) text.replace(at, placeholder.size(), value);
    return text;
}

// A chance of 31 / 101 becomes "30.69%".
std::string Percent(double chance) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.2f%%", chance * 100);
    return digits;
}

// Channels are clamped to 0..1 and rounded, so 0.5 becomes 128, written "80". The clamp keeps each
// channel to two digits, and so the whole text within the buffer.
std::string HexOf(platform::Color colour) {
    auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
    char hex[8];
    std::snprintf(hex, sizeof hex, "%02x%02x%02x", byte(colour.r), byte(colour.g), byte(colour.b));
    return hex;
}

// The result is a plain number and may lie past the last rarity; CraftCandidates then finds no
// item of it and the craft gives nothing.
int NextRarity(mainDBTypes::RarityGradation rarity) { return static_cast<int>(rarity) + 1; }

}  // namespace

void CraftSystem::OnCreate() { ClaimInstance(); }

// Indices without an inventory entry are skipped, so the counts can add up to fewer than toCraft
// holds.
std::vector<CollectionShare> CraftSystem::Shares() const {
    std::vector<mainDBTypes::Collection_> collections;
    if (!InventoryEngine::instance) return {};
    for (int index : toCraft)
        if (const ItemData* entry = InventoryEngine::instance->GetItemData(index))
            collections.push_back(entry->info.collection);
    return CountByCollection(collections);
}

std::vector<CraftOutcome> CraftSystem::Outcomes() const {
    return CraftOutcomes(*mainDB::instance, Shares(), NextRarity(targetRarity));
}

bool CraftSystem::Craft() {
    if (toCraft.size() != InputCount || !InventoryEngine::instance || !mainDB::instance) return false;
    InventoryEngine& inventory = *InventoryEngine::instance;
    const std::vector<CollectionShare> shares = Shares();
    const mainDB& catalogue = *mainDB::instance;
    const CraftPick pick =
        DrawCraftResult(catalogue, shares, NextRarity(targetRarity), platform::Services::Current().random);
    const auto* record = catalogue.ItemAt(static_cast<int>(pick.collection), pick.position);
    if (!record) {
        // Nothing to give: the inputs and the selection stay, and the player is told why.
        const std::string why = Replace(Replace(Localized("CraftNothing"), "{0}", EnumName(pick.collection)), "{1}",
                                        EnumName(static_cast<mainDBTypes::RarityGradation>(NextRarity(targetRarity))));
        platform::Log::Info("Craft drew " + std::string(EnumName(pick.collection)) + ", which has no item to give");
        if (message) message->text = why;
        return false;
    }
    const ItemData made = inventory.CreateItem(*record, -1, std::nullopt, false, std::nullopt, 0, false);
    if (ItemOverview::instance) ItemOverview::instance->OpenOverview(made.info, made.info.pattern);
    std::vector<int> inputs = toCraft;
    std::vector<ItemData> givenUp;
    for (int index : inputs)
        if (const ItemData* entry = inventory.GetItemData(index)) givenUp.push_back(*entry);
    // From the highest index down, so each removal leaves the ones still to go where they were.
    std::sort(inputs.begin(), inputs.end(), std::greater<>());
    for (int index : inputs) inventory.DestroyContent(index);
    inventory.CloseSelect();
    toCraft.clear();
    if (onCrafted) onCrafted(givenUp, made);
    CountCraft();
    return true;
}

void CraftSystem::CountCraft() {
    platform::Prefs& prefs = platform::Services::Current().prefs;
    int count = prefs.HasKey(CountKey) ? prefs.GetInt(CountKey) : 0;
    // Stops at the largest int, because going past it would be undefined behaviour.
    if (count < std::numeric_limits<int>::max()) ++count;
    prefs.SetInt(CountKey, count);
    // The count is saved first, then the third, sixth and ninth crafts and so on ask for an
    // interstitial.
    if (count % InterstitialEvery == 0 && yads_inter::instance) yads_inter::instance->ShowInterstitial();
}

void CraftSystem::SelectionChanged() {
    // The reason for an empty craft stays on screen until the choice next changes.
    if (message) message->text.clear();
    if (oddsText) oddsText->text = DescribeOutcomes();
    if (craftButton) craftButton->interactable = toCraft.size() == InputCount;
}

std::string CraftSystem::DescribeOutcomes() const {
    if (toCraft.size() != InputCount || !mainDB::instance) return Localized("CraftChooseTen");
    const mainDB& catalogue = *mainDB::instance;
    std::string lines;
    for (const CraftOutcome& outcome : Outcomes()) {
        if (!lines.empty()) lines += "\n";
        const auto* record = catalogue.ItemAt(static_cast<int>(outcome.collection), outcome.position);
        // A row without an item still shows its chance, so the player sees the risk of getting
        // nothing before confirming.
        if (!record) {
            lines += "<color=#969cb0>" + Replace(Localized("CraftNothingRow"), "{0}", EnumName(outcome.collection)) +
                     "</color>";
        } else {
            lines += "<color=#" + HexOf(catalogue.RarityColorOf(record->rarity)) + ">" + record->name + "</color>";
        }
        lines += "  " + Percent(outcome.chance);
    }
    return lines;
}
