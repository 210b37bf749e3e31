#include "art/ArtWarmUp.h"

#include <algorithm>
#include <optional>

#include "catalogue/EntryIcon.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "platform/core/IdlePriority.h"
#include "platform/image/SpriteRegistry.h"

namespace art {

ArtWarmUp::ArtWarmUp(platform::SpriteRegistry& spriteRegistry) : registry(&spriteRegistry) {}

std::vector<std::string> ArtWarmUp::Names() const {
    std::vector<std::string> names;
    const mainDB* catalogue = mainDB::instance;
    if (!catalogue) return names;
    if (const PlayerData* player = PlayerData::instance) {
        const auto& entries = player->saveData.itemData;
        // Inventory icons come first, at most InventoryEntries of them, then every case icon.
        const size_t count = std::min(entries.size(), InventoryEntries);
        for (size_t i = 0; i < count; ++i) names.push_back(EntryIcon(*catalogue, entries[i]).name);
    }
    for (const auto& caseInfo : catalogue->caseDB_) names.push_back(caseInfo.icon.name);
    std::erase_if(names, [](const std::string& name) { return name.empty(); });
    return names;
}

void ArtWarmUp::OnFirstFrame() {
    if (worker) return;
    worker = std::make_unique<std::jthread>([names = Names(), target = registry](const std::stop_token& stop) {
        platform::RunOnlyOnIdleProcessors();
        // Under a byte budget it draws ahead at most half of it, so what it made is still kept
        // when the player gets there and the pictures on screen are not pushed out for it.
        const std::optional<size_t> budget = target->ByteBudget();
        for (const std::string& name : names) {
            if (stop.stop_requested() || (budget && target->BytesKept() >= *budget / 2)) return;
            target->Find(name);
        }
    });
}

void ArtWarmUp::Wait() {
    if (worker && worker->joinable()) worker->join();
}

// Destroying a jthread requests the stop and then joins it.
void ArtWarmUp::OnDestroy() { worker.reset(); }

}  // namespace art
