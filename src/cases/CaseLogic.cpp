#include "cases/CaseLogic.h"

#include "cases/AudioManager.h"
#include "cases/CaseCell.h"
#include "cases/CaseOdds.h"
#include "cases/DropTable.h"
#include "cases/StripLayout.h"
#include "catalogue/PlayerData.h"
#include "catalogue/UpperCase.h"
#include "catalogue/mainDB.h"
#include "inventory/InventoryEngine.h"
#include "localization/Localize.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

using CaseType = mainDBTypes::CaseType;
using RarityGradation = mainDBTypes::RarityGradation;

namespace {

void SetShown(platform::Button* button, bool shown) {
    if (button) button->Object().SetActive(shown);
}

}  // namespace

void CaseLogic::OnCreate() { ClaimInstance(); }

void CaseLogic::OnFirstFrame() {
    spinRigidbody = mainSpinObject ? mainSpinObject->GetComponent<platform::Rigidbody2D>() : nullptr;
    if (PlayerData* player = PlayerData::instance)
        settleBeforeSave = player->OnSettleBeforeSave.Subscribe([this] { SettleSpin(); });
}

// Needs a live mainDB. case_ is set first because the collection, the chances and the items are
// looked up from it; the theme, the sound and the odds line follow, as they read those fields.
void CaseLogic::SetCase(const std::string& name) {
    const mainDB& catalogue = *mainDB::instance;
    case_ = catalogue.FindCase(name);
    caseInfo = catalogue.FindCollection(EnumName(case_.collection));
    chances = catalogue.ChancesFor(case_);
    const auto droppable = catalogue.DroppableItems(case_);
    items.assign(droppable.begin(), droppable.end());
    ApplyTheme();
    if (caseName) caseName->text = UpperCase(name);
    if (collectionIcon) collectionIcon->sprite = caseInfo.collectionIcon;
    if (AudioManager* audio = AudioManager::instance) {
        const bool isPack = case_.caseType == CaseType::StickerPack || case_.caseType == CaseType::CharmPack;
        audio->PlayAudio(isPack ? AudioManager::Clip::openPack : AudioManager::Clip::openCase);
    }
    BlankLeadIn();
    ShowOdds();
}

void CaseLogic::ApplyTheme() {
    const mainDB& catalogue = *mainDB::instance;
    const bool isBox = case_.caseType == CaseType::Box;
    const mainDBTypes::Color silver = catalogue.RarityColorOf(RarityGradation::Silver);
    if (strip) strip->color = isBox ? silver : catalogue.RarityColorOf(RarityGradation::Gold);
    // The silver fallback also covers an empty colour list, so colors[0] is read only when it
    // exists.
    if (light_) light_->color = isBox || colors.empty() ? silver : colors[0];
    if (openButtonImage) openButtonImage->sprite = buttonSprites[isBox ? 1 : 0];
}

void CaseLogic::BlankLeadIn() {
    for (size_t i = 0; i < StripLayout::LeadInCells && i < stripCells.size(); ++i)
        stripCells[i].ShowEmblem(caseInfo.collectionIcon);
}

void CaseLogic::ShowOdds() {
    if (!oddsText) return;
    const CaseOdds odds = CaseOdds::Disclose(DropTable(chances), items);
    std::string lines;
    for (const CaseOdds::RarityLine& line : odds.rarities) {
        const auto rarity = static_cast<RarityGradation>(line.rarity);
        if (!lines.empty()) lines += "   ";
        lines += Localize(std::string(EnumName(rarity))) + " " + CaseOdds::FormatPercent(line.percent);
    }
    if (odds.undrawnDraws > 0)
        lines += "   " + Localize("No new item") + " " + CaseOdds::FormatPercent(odds.undrawnPercent);
    oddsText->text = lines;
}

void CaseLogic::FillIncludesObject() {
    for (const CaseCell& cell : contentSlots)
        if (cell.object) cell.object->SetActive(false);
    const CaseOdds odds = CaseOdds::Disclose(DropTable(chances), items);
    const mainDB& catalogue = *mainDB::instance;
    size_t slot = 0;
    for (size_t r = 0; r < items.size(); ++r) {
        for (const Item& item : items[r]) {
            if (slot >= contentSlots.size()) return;  // more items than slots: the scene promises enough
            const CaseCell& cell = contentSlots[slot];
            if (cell.object) cell.object->SetActive(true);
            cell.Show(item.icon, catalogue.RarityColorOf(static_cast<RarityGradation>(r)), item.name);
            if (cell.chance) cell.chance->text = CaseOdds::FormatPercent(odds.items[slot].percent);
            ++slot;
        }
    }
}

void CaseLogic::OpenCasino(platform::GameObject* case_) {
    if (IsSpinning()) return;
    const ItemData* entry = InventoryEngine::instance->GetItemData(case_);
    openedCase = case_;
    ownedMode = true;
    SetCase(entry ? entry->info.name : std::string());
    FillIncludesObject();
    SetShown(OpenButton, true);
    SetShown(BuyButton, false);
    PutStripAtStart();
    FillSpinObject();
    platform::SetActiveIfPresent(casino, true);
}

void CaseLogic::OpenCasinoInStore(const std::string& name) {
    if (IsSpinning()) return;
    openedCase = nullptr;
    ownedMode = false;
    SetCase(name);
    FillIncludesObject();
    SetShown(OpenButton, false);
    SetShown(BuyButton, true);
    FillSpinObject();
    platform::SetActiveIfPresent(casino, true);
}

void CaseLogic::CloseCasino() {
    // Hiding the screen takes the strip out of the physics, so a spin closed half-way would find no
    // cell and keep the case: a free re-roll. A spin always runs to its grant, which closes it.
    if (IsSpinning()) return;
    platform::SetActiveIfPresent(casino, false);
}

void CaseLogic::PutStripAtStart() {
    if (!mainSpinObject) return;
    mainSpinObject->rect.anchoredPosition = StripLayout::StartPosition;
}
