/*
 * Brings the prebuilt blocks in line with the player's save data. Open and a successful Claim both
 * end in Refresh, which asks CollectionBook for the progress, updates each block and the summary
 * line, and then scrolls to the first reward that can be claimed. Blocks and progress entries are
 * matched by index, so both must follow catalogue order.
 */
#include "scene/collectionbook/CollectionBookScreen.h"

#include <string>

#include "catalogue/CatalogueData.h"
#include "catalogue/PlayerData.h"
#include "collectionbook/CollectionBook.h"
#include "localization/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "scene/common/Theme.h"
#include "ui/Scroll.h"

namespace {

// A missing item keeps its outline only: its picture multiplied down to a flat dark shape.
constexpr platform::Color Silhouette = platform::Color::FromBytes(34, 38, 52);
// White leaves the picture's own colours unchanged when multiplied.
constexpr platform::Color Owned = platform::Color::FromBytes(255, 255, 255);

}  // namespace

void CollectionBookScreen::Open() {
    Object().SetActive(true);
    Refresh();
}

void CollectionBookScreen::Close() { Object().SetActive(false); }

// A refused claim changes nothing on screen; an accepted one also moves the list on to the next
// claimable reward, if there is one.
void CollectionBookScreen::Claim(int collection) {
    if (CollectionBook::Claim(*player, *catalogue, collection)) Refresh();
}

void CollectionBookScreen::Refresh() {
    const std::vector<CollectionProgress> book = CollectionBook::Progress(player->saveData, *catalogue);
    size_t complete = 0;
    std::vector<bool> claimable;
    // Stops at the shorter of the two lists, as does the item loop inside, so a mismatch in size
    // cannot index past the end.
    for (size_t i = 0; i < blocks.size() && i < book.size(); ++i) {
        const CollectionProgress& progress = book[i];
        CollectionBlockParts& block = blocks[i];
        for (size_t item = 0; item < block.icons.size() && item < progress.owned.size(); ++item) {
            const bool owned = progress.owned[item];
            block.icons[item]->color = owned ? Owned : Silhouette;
            block.cells[item]->color = owned ? scene::Theme::PanelRaised : scene::Theme::Backdrop;
        }
        block.count->text = std::to_string(progress.ownedCount) + " / " + std::to_string(progress.Total());
        block.count->color = progress.Complete() ? scene::Theme::Accent : scene::Theme::TextMain;
        block.claim->SetActive(progress.CanClaim());
        block.paid->SetActive(progress.rewardPaid);
        block.pending->SetActive(!progress.Complete() && !progress.rewardPaid);
        if (progress.Complete()) ++complete;
        // Added once per block visited, so an index here is also an index into `blocks`.
        claimable.push_back(progress.CanClaim());
    }
    summary->text = LocalizeFormat("Complete: {0}", std::to_string(complete) + " / " + std::to_string(book.size()));
    ShowFirstClaimable(claimable);
}

void CollectionBookScreen::ShowFirstClaimable(const std::vector<bool>& claimable) {
    // With no travel the content already fits, and the division below would be by zero.
    if (!list || list->Travel() <= 0) return;
    for (size_t i = 0; i < claimable.size(); ++i) {
        if (!claimable[i]) continue;
        // Position 1 is the top of the list: a block at 600 with a travel of 2000 gives 1 - 0.3 =
        // 0.7.
        list->SetVerticalNormalizedPosition(1 - blocks[i].top / list->Travel());
        return;
    }
}
