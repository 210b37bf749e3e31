#pragma once
// The collection book: one block per collection with its items (owned ones in colour, missing ones
// as dark silhouettes), the owned count, and the completion reward to claim once. The blocks are
// built with the scene; Open() brings them up to date with the inventory.
#include <vector>

#include "platform/core/Component.h"

struct CatalogueData;
class PlayerData;
class Scroll;

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

struct CollectionBlockParts {
    std::vector<platform::Image*> cells;  // the frame behind each item
    std::vector<platform::Image*> icons;
    platform::Text* count = nullptr;
    float top = 0;                            // the block's distance from the list's start
    platform::GameObject* claim = nullptr;    // shown while the reward can be claimed
    platform::GameObject* paid = nullptr;     // shown once it was paid
    platform::GameObject* pending = nullptr;  // shown while the collection is incomplete
};

class CollectionBookScreen : public platform::ComponentOf<CollectionBookScreen> {
public:
    PlayerData* player = nullptr;
    const CatalogueData* catalogue = nullptr;
    // One per collection, in catalogue order.
    std::vector<CollectionBlockParts> blocks;
    platform::Text* summary = nullptr;
    Scroll* list = nullptr;

    // Shows the book at the first reward waiting to be claimed, else where it was left.
    void Open();
    void Close();
    void Claim(int collection);
    void Refresh();

private:
    void ShowFirstClaimable(const std::vector<bool>& claimable);
};
