#pragma once
// The case screen: the case's name and odds, the roulette strip with its marker, the grid of what
// the case holds, the open and buy controls and the shield that covers them while the strip spins.
// WireCaseLogic hands the parts to CaseLogic and binds the controls.
#include <cstddef>
#include <vector>

#include <glm/vec2.hpp>

#include "cases/CaseCell.h"
#include "platform/core/GameObject.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

class CaseLogic;

namespace scene {

struct CaseScreenParts {
    platform::GameObject* casino = nullptr;
    platform::GameObject* mainSpinObject = nullptr;  // children "0".."n": the strip cells
    platform::GameObject* mainIncludesObject = nullptr;
    std::vector<CaseCell> stripCells;
    std::vector<CaseCell> contentSlots;
    platform::Button* buyButton = nullptr;
    platform::Button* openButton = nullptr;
    platform::Button* closeButton = nullptr;
    platform::GameObject* shieldPanel = nullptr;
    platform::GameObject* closeHint = nullptr;  // under Close while the strip runs
    platform::Image* strip = nullptr;
    platform::Image* light_ = nullptr;
    platform::Image* collectionIcon = nullptr;
    platform::Text* caseName = nullptr;
    platform::Text* oddsText = nullptr;
    // The frame that lights the cell under the marker while the strip slows (StripHighlight).
    platform::GameObject* litCell = nullptr;
    // The balance of the currency the case is sold in, and the buy control's caption with its price.
    platform::Text* balance = nullptr;
    platform::Text* buyLabel = nullptr;
    glm::vec2 markerPoint{0, 0};
};
// `slotCount`: the most items one case lists (CatalogueData::MostDroppableItems); there are at
// least that many contents slots.
CaseScreenParts BuildCaseScreen(platform::GameObject& canvas, size_t slotCount);
void WireCaseLogic(CaseLogic& logic, const CaseScreenParts& parts);

}  // namespace scene
