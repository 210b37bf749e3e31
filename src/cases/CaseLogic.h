#pragma once
// The case screen and its roulette: shows one case (name, badge, type theme, contents by rarity
// with their disclosed odds), opens for an owned case (open control) or a shop case (buy control),
// and runs the spin: fills the strip by the case's weights, pushes it, waits for it to stop and
// grants the cell under the marker in place of the opened case. A spin can be skipped (run to rest at
// once) or run fast, and several owned copies can be opened in a row. Raises OnDropGranted for every
// drop and OnSeriesFinished after a row. Registers as CaseLogic::instance.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "cases/CaseCell.h"
#include "cases/CaseDrop.h"
#include "cases/OpeningSummary.h"
#include "catalogue/CatalogueTypes.h"
#include "catalogue/ItemData.h"
#include "catalogue/ItemInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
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
    platform::GameObject* mainSpinObject = nullptr;  // the strip's body; cell i is its child i
    platform::GameObject* mainIncludesObject = nullptr;
    std::vector<CaseCell> stripCells;    // in the strip's order
    std::vector<CaseCell> contentSlots;  // in the grid's order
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

    // Both fill the strip from this case's own contents, so it never shows another case's items.
    void OpenCasino(platform::GameObject* case_);
    void OpenCasinoInStore(const std::string& name);
    // Refused while the strip spins: a spin always ends in its grant.
    void CloseCasino();
    void PurchaseCase();
    void FillIncludesObject();
    void Spin();
    void FillSpinObject();

    // Runs the spin under way to rest within this frame, along the same physics, so it grants the
    // drop the full roll would have; silent. Between the spins of a row, the next one is skipped.
    void Skip();
    // Skip, and skip every spin still to come in the row.
    void SkipAll();
    // Runs the spin under way to rest as Skip does and grants its drop now, not a frame later: the
    // game is pausing or quitting, and the save written next must hold the spin settled. A row's
    // next spin waits for the game to resume.
    void SettleSpin();
    // Opens `count` owned copies of the current case one after another (no more than are owned, nor
    // than SeriesOffer::MaxInRow), each a real spin; the last drop raises OnSeriesFinished.
    void OpenSeveral(int count);

    // Raised once per granted drop, after the drop entered the inventory and the case left it, while
    // CurrentCase(), items and chances still describe the opened case (the drop history reads them).
    platform::Event<const CaseDrop&> OnDropGranted;
    // A row's interstitial, when one fell due during it, waits for the row's summary to be closed:
    // whoever shows that summary calls ShowDueInterstitial then.
    platform::Event<const OpeningSummary&> OnSeriesFinished;
    // Shows the interstitial a finished row left due, once; nothing when none is due or a row runs.
    void ShowDueInterstitial();
    // Raised when a spin ends with nothing granted: no catalogue item under the marker, or the case
    // gone from the inventory. The case is kept; the monkey counts this as a broken rule.
    platform::Event<> OnSpinEndedWithoutDrop;

    const mainDBTypes::CaseInfo& CurrentCase() const { return case_; }
    // While true the case screen must not close (whatever asks it to): a spin or a row is under way.
    bool IsSpinning() const { return spinning || series.active; }
    bool IsSeriesRunning() const { return series.active; }
    // Spins of the row not yet started.
    int SeriesLeft() const { return series.left; }
    // The copies of the current case in the inventory (0 on the shop's view of a case).
    int OwnedCopies() const;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;

private:
    struct Series {
        bool active = false;
        int left = 0;
        bool skipAll = false;
        bool interstitialDue = false;
        OpeningSummary summary;
    };

    void SetCase(const std::string& name);
    void ApplyTheme();
    void BlankLeadIn();
    void ShowOdds();
    void PutStripAtStart();
    platform::Routine EndSpin(uint64_t number);
    // Reads the cell under the marker and grants it (or keeps the case when there is none).
    void FinishSpin();
    // Waits `seconds` of scene time, or less once a skip has brought the strip to rest.
    platform::WaitUntil StopCheckAfter(double seconds);
    bool StripMoving() const;
    void RunStripToRest();
    void StartSeriesSpin();
    platform::Routine NextInSeries();
    void FinishSeries();
    // The cell under the marker: the one the stop ray finds, else the one the strip's travel puts
    // there (logged), so a stopped strip always names a cell.
    std::optional<ItemInfo::Info> WinningCell() const;
    // The numbered strip cell the ray from the marker hits, if any.
    std::optional<ItemInfo::Info> CellUnderRay() const;
    // The inventory index of the case being opened, while that entry is still the case.
    std::optional<int> OpenedCaseIndex() const;
    // The opened case's entry, or else another copy of the same case.
    std::optional<int> CopyToOpen() const;
    void GrantDrop(ItemInfo::Info info, const Item& record, int openedIndex);
    // Counts the opening; the interstitial that falls due shows now or, inside a row, after it.
    void CountOpening(bool showNow);
    void ReleaseControls();

    mainDBTypes::ObjectInfo caseInfo;
    mainDBTypes::CaseInfo case_;
    platform::Rigidbody2D* spinRigidbody = nullptr;
    int countcase = 0;
    // The inventory cell of the owned case being opened.
    platform::Ref<platform::GameObject> openedCase;
    bool spinning = false;
    // Counts the spins started, so a wait left over from a spin settled early ends without a grant.
    uint64_t spinNumber = 0;
    platform::Subscription settleBeforeSave;
    bool ownedMode = false;
    bool skipRequested = false;  // the spin under way was run to rest
    bool skipNext = false;       // skip asked for between two spins of a row
    bool fastSpin = false;
    Series series;
};
