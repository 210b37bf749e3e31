#include <algorithm>
#include <charconv>
#include <limits>
#include <string>
#include <utility>

#include "ads/yads_interCase.h"
#include "cases/AudioManager.h"
#include "cases/CaseCell.h"
#include "cases/CaseLogic.h"
#include "cases/DropTable.h"
#include "cases/SpinItemInfo.h"
#include "cases/SpinSpeed.h"
#include "cases/StripLayout.h"
#include "cases/StripMarker.h"
#include "catalogue/AccountEngine.h"
#include "catalogue/PlayerData.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "overview/ItemOverview.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"

using RarityGradation = mainDBTypes::RarityGradation;

namespace {

platform::Random& Draws() { return platform::Services::Current().random; }

constexpr int ExperiencePerOpening = 100;
constexpr int InterstitialEvery = 5;
constexpr int StatTrackDraw = 3;  // one value out of ten

// Accepts a name only if it is a whole non-negative number: "12" passes, while "12a", "-1", an
// empty name and a number too big for int fail.
bool IsCellIndex(const std::string& name) {
    int index = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), index);
    return !name.empty() && error == std::errc() && end == name.data() + name.size() && index >= 0;
}

}  // namespace

void CaseLogic::Spin() {
    if (spinning || !mainSpinObject || !spinRigidbody) return;
    if (!CopyToOpen()) {
        platform::Log::Warning("The roulette has no owned case to open");
        return;
    }
    PutStripAtStart();
    spinRigidbody->SetVelocity({0, 0});
    FillSpinObject();
    const int force = Draws().Range(-StripLayout::ForceSpread, StripLayout::ForceSpread + 1) + StripLayout::ForceBase;
    spinRigidbody->AddForce({static_cast<float>(force), 0});
    if (OpenButton) OpenButton->interactable = false;
    if (ShieldPanel) ShieldPanel->SetActive(true);
    spinning = true;
    skipRequested = false;
    fastSpin = SpinSpeed::IsFast(platform::Services::Current().prefs);
    StartRoutine(EndSpin(++spinNumber));
    AccountEngine::instance->UpdateLvlValues(ExperiencePerOpening);
    if (series.skipAll || std::exchange(skipNext, false)) Skip();
}

void CaseLogic::FillSpinObject() {
    if (!mainSpinObject) return;
    const DropTable table(chances);
    const mainDB& catalogue = *mainDB::instance;
    for (size_t i = StripLayout::LeadInCells; i < stripCells.size(); ++i) {
        const CaseCell& cell = stripCells[i];
        const std::optional<int> rarity = table.RarityFor(Draws().Range(0, DropTable::DrawCount));
        if (!rarity) continue;
        const auto r = static_cast<size_t>(*rarity);
        // A rarity without items breaks the catalogue's promise; the cell keeps what it showed.
        if (r >= items.size() || items[r].empty()) continue;
        const Item& item = items[r][static_cast<size_t>(Draws().Range(0, static_cast<int>(items[r].size())))];
        if (auto* info = cell.object ? cell.object->GetComponent<SpinItemInfo>() : nullptr) {
            info->itemInfo.info.collection = item.collection;
            info->itemInfo.info.name = item.name;
        }
        cell.Show(item.icon, catalogue.RarityColorOf(static_cast<RarityGradation>(r)), item.name);
    }
}

platform::Routine CaseLogic::EndSpin(uint64_t number) {
    const auto settledMeanwhile = [this, number] { return !spinning || number != spinNumber; };
    co_await StopCheckAfter(0.5);
    while (!settledMeanwhile() && StripMoving()) co_await StopCheckAfter(0.25);
    if (!settledMeanwhile()) FinishSpin();
}

void CaseLogic::SettleSpin() {
    if (!spinning) return;
    Skip();
    FinishSpin();
}

void CaseLogic::FinishSpin() {
    spinRigidbody->SetVelocity({0, 0});
    std::optional<ItemInfo::Info> info = WinningCell();
    const Item* record = info ? &mainDB::instance->FindItem(info->collection, info->name) : nullptr;
    if (record && record->name.empty()) {
        platform::Log::Error("The winning cell names no catalogue item: '" + info->name + "'");
        record = nullptr;
    }
    const std::optional<int> opened = CopyToOpen();
    // Nothing is granted and nothing is taken: the case stays in the inventory for another try.
    if (!record || !opened) {
        platform::Log::Error("The spin ended without a drop; the case is kept");
        ReleaseControls();
        if (series.active) FinishSeries();
        OnSpinEndedWithoutDrop.Raise();
        return;
    }
    GrantDrop(*info, *record, *opened);
}

std::optional<ItemInfo::Info> CaseLogic::WinningCell() const {
    if (std::optional<ItemInfo::Info> hit = CellUnderRay()) return hit;
    // The strip has no collider there (hidden, or rebuilt at the stop): its travel still says which
    // cell stands under the marker, and that is the cell the player sees there. The layout stops
    // every push over a filled cell; the clamp keeps a broken one off the blank lead-in.
    if (!mainSpinObject) return std::nullopt;
    const int index = std::max(StripMarker::CellUnderMarker(mainSpinObject->rect.anchoredPosition.x),
                               static_cast<int>(StripLayout::LeadInCells));
    const platform::GameObject* cell = mainSpinObject->Child(static_cast<size_t>(index));
    const auto* info = cell ? cell->GetComponent<SpinItemInfo>() : nullptr;
    if (!info) return std::nullopt;
    platform::Log::Warning("The stop ray found no strip cell; the strip's travel names cell " + std::to_string(index));
    return info->itemInfo.info;
}

std::optional<ItemInfo::Info> CaseLogic::CellUnderRay() const {
    platform::Physics2D* physics = platform::Physics2D::Of(*this);
    const auto hit = physics ? physics->Raycast(markerPoint, {0, 1}) : std::nullopt;
    if (!hit || !hit->object) return std::nullopt;
    const auto* cell = hit->object->GetComponent<SpinItemInfo>();
    if (!cell || hit->object->Parent() != mainSpinObject || !IsCellIndex(hit->object->Name())) {
        platform::Log::Warning("The stop ray hit '" + hit->object->Name() + "', which is not a numbered strip cell");
        return std::nullopt;
    }
    return cell->itemInfo.info;
}

// The type and name are compared because the remembered cell may by now stand for another entry.
// The index is the entry's distance from the start of itemData, so GetItemData has to return a
// pointer into that vector; the third entry gives 2.
std::optional<int> CaseLogic::OpenedCaseIndex() const {
    platform::GameObject* cell = openedCase.Get();
    const ItemData* entry = cell ? InventoryEngine::instance->GetItemData(cell) : nullptr;
    if (!entry || entry->type != mainDBTypes::ItemType::Case || entry->info.name != case_.name) return std::nullopt;
    return static_cast<int>(entry - PlayerData::instance->saveData.itemData.data());
}

void CaseLogic::GrantDrop(ItemInfo::Info info, const Item& record, int openedIndex) {
    const int pattern = record.pattern.IsSet() ? Draws().Range(1, 1000) : 0;
    bool stattrack = false;
    if (record.rarity >= RarityGradation::Rare && InventoryEngine::CheckGun(record.type))
        stattrack = Draws().Range(0, 10) == StatTrackDraw;
    const mainDB::ObjectInfo* collection = mainDB::instance->CollectionAt(info.collection);
    if (collection && collection->CantBeStattrack) stattrack = false;
    info.stattrack = stattrack;
    // A row shows its drops together on its summary, not one overview after another.
    if (ItemOverview* overview = ItemOverview::instance; overview && !series.active)
        overview->OpenOverview(info, pattern);
    if (AudioManager* audio = AudioManager::instance) audio->PlayAudio(AudioManager::Clip::openOverview);
    const ItemData granted =
        InventoryEngine::instance->CreateItem(record, -1, std::nullopt, false, std::nullopt, pattern, stattrack);
    // By the index read before the drop was appended: a recycled list cell may be renamed meanwhile.
    InventoryEngine::instance->DestroyContent(openedIndex);
    std::vector<int32_t>& spins = PlayerData::instance->saveData.qtySpins;
    const auto type = static_cast<size_t>(case_.caseType);
    if (type >= spins.size()) spins.resize(type + 1, 0);
    // Counters stop at their maximum: one more would wrap negative and be "repaired" on loading.
    if (spins[type] < std::numeric_limits<int32_t>::max()) ++spins[type];
    ReleaseControls();
    const CaseDrop drop{case_.name, case_.caseType, granted, record.rarity};
    if (!series.active) {
        CloseCasino();
        CountOpening(true);
        OnDropGranted.Raise(drop);
        return;
    }
    series.summary.Add({granted.info.name, record.rarity, granted.price, granted.info.stattrack});
    CountOpening(false);
    OnDropGranted.Raise(drop);
    if (series.left > 0)
        StartRoutine(NextInSeries());
    else
        FinishSeries();
}

void CaseLogic::ReleaseControls() {
    spinning = false;
    if (series.active) return;  // the row keeps the screen shielded until its last drop
    if (OpenButton) OpenButton->interactable = true;
    if (ShieldPanel) ShieldPanel->SetActive(false);
}

void CaseLogic::CountOpening(bool showNow) {
    platform::Prefs& prefs = platform::Services::Current().prefs;
    if (prefs.HasKey("countcase")) countcase = prefs.GetInt("countcase");
    if (countcase < std::numeric_limits<int>::max()) ++countcase;
    if (countcase % InterstitialEvery == 0) {
        if (!showNow)
            series.interstitialDue = true;
        else if (yads_interCase::instance)
            yads_interCase::instance->ShowInterstitial();
    }
    prefs.SetInt("countcase", countcase);
}
