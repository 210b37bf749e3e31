#pragma once
// The case screen and its roulette: shows one case (name, badge, type theme, contents by rarity
// with their disclosed odds), opens for an owned case (open control) or a shop case (buy control),
// and runs the spin: fills the strip by the case's weights, pushes it, waits for it to stop and
// grants the cell under the marker in place of the opened case. Registers as CaseLogic::instance.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "catalogue/ItemInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SingleInstance.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Rigidbody2D;
class Text;
}  // namespace platform

class CaseLogic : public platform::ComponentOf<CaseLogic>, public platform::SingleInstance<CaseLogic> {
public:
    using Item = mainDBTypes::ObjectInfo::Collection;

    platform::GameObject* casino = nullptr;
    platform::GameObject* mainSpinObject = nullptr;
    platform::GameObject* mainIncludesObject = nullptr;
    platform::Button* BuyButton = nullptr;
    platform::Button* OpenButton = nullptr;
    platform::GameObject* ShieldPanel = nullptr;
    platform::Image* strip = nullptr;
    platform::Image* light_ = nullptr;
    std::vector<mainDBTypes::Color> colors;
    platform::Image* openButtonImage = nullptr;
    std::array<platform::Sprite, 2> buttonSprites;
    platform::Image* collectionIcon = nullptr;
    platform::Text* caseName = nullptr;
    // The per-rarity chances of the current case, rarest first.
    platform::Text* oddsText = nullptr;
    // The world point the stop ray starts from, straight up; the scene puts it under the marker.
    glm::vec2 markerPoint{0, -1};
    // items[r]: the case's droppable items of rarity r (Common = 0 .. Arcane = 5).
    std::vector<std::vector<Item>> items;
    std::vector<float> chances;
    // Raised once per opening with the granted entry, while CurrentCase(), items and chances still
    // describe the opened case; the scene records it in the drop history.
    std::function<void(const ItemData& drop)> onDropGranted;

    // Both fill the strip from this case's own contents, so it never shows another case's items.
    void OpenCasino(platform::GameObject* case_);
    void OpenCasinoInStore(const std::string& name);
    // Refused while the strip spins: a spin always ends in its grant.
    void CloseCasino();
    void PurchaseCase();
    void FillIncludesObject();
    void Spin();
    void FillSpinObject();

    const mainDBTypes::CaseInfo& CurrentCase() const { return case_; }
    // While true the case screen must not close (whatever asks it to).
    bool IsSpinning() const { return spinning; }

    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void SetCase(const std::string& name);
    void ApplyTheme();
    void BlankLeadIn();
    void ShowOdds();
    void PutStripAtStart();
    platform::Routine EndSpin();
    // The cell under the marker, or none (logged) when the ray finds no numbered strip cell.
    std::optional<ItemInfo::Info> WinningCell() const;
    // The inventory index of the case being opened, while that entry is still the case.
    std::optional<int> OpenedCaseIndex() const;
    void GrantDrop(ItemInfo::Info info, const Item& record, int openedIndex);
    void CountOpening();
    void ReleaseControls();

    mainDBTypes::ObjectInfo caseInfo;
    mainDBTypes::CaseInfo case_;
    platform::Rigidbody2D* spinRigidbody = nullptr;
    int countcase = 0;
    // The inventory cell of the owned case being opened.
    platform::Ref<platform::GameObject> openedCase;
    bool spinning = false;
};
