#include "minigames/casino/Casino.h"

#include <charconv>
#include <limits>
#include <string>

#include "ads/yads_inter.h"
#include "cases/AudioManager.h"
#include "cases/StripToRest.h"
#include "catalogue/AccountEngine.h"
#include "catalogue/BalanceFormat.h"
#include "catalogue/PlayerData.h"
#include "localization/LocalizationManager.h"
#include "minigames/casino/CasinoStripLayout.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/services/Services.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Text.h"

namespace {

platform::Random& Draws() { return platform::Services::Current().random; }

void SetActive(platform::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The strip at rest shows the backs of the casino's cards: the wheel mark on a dark plate with the
// casino's gold band, so a blank cell reads as a card waiting to be turned, not a picture missing.
constexpr platform::Color RestingPlate = platform::Color::FromBytes(58, 64, 88);
constexpr platform::Color RestingBand = platform::Color::FromBytes(232, 170, 52);

platform::Text* LabelOf(platform::GameObject& cell) {
    platform::GameObject* label = cell.Find("Label");
    return label ? label->GetComponent<platform::Text>() : nullptr;
}

// The card behind a label: dark under the bright label colours, light under the dark ones, so that
// every kind reads, yellow and black alike.
platform::Color PlateBehind(const platform::Color& label) {
    // Green weighs most in perceived brightness: pure green scores 0.587 and gets the dark card,
    // while mid grey scores 0.5 and gets the light one.
    const float luma = 0.299f * label.r + 0.587f * label.g + 0.114f * label.b;
    return luma > 0.55f ? platform::Color::FromBytes(38, 42, 56) : platform::Color::FromBytes(236, 238, 243);
}

std::optional<int> ParsePercent(const std::string& name) {
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // The whole name must be a number. "-75" gives -75, but "+150%" fails at the plus sign, so the
    // result cell is named with the bare number and not with its label.
    if (name.empty() || error != std::errc() || end != name.data() + name.size()) return std::nullopt;
    return value;
}

std::string Localized(const char* key) {
    LocalizationManager* localization = LocalizationManager::instance;
    if (!localization || !LocalizationManager::IsReady()) return {};
    return localization->GetLocalizedValue(key);
}

}  // namespace

CasinoRules::Chances Casino::BaseChances() const {
    CasinoRules::Chances base = chances;
    // While soft is set the live table already holds the bonus, so with the default table cell 2
    // goes from 20 back to 9.
    if (soft) base[CasinoRules::SoftCell] -= CasinoRules::SoftBonus;
    return base;
}

void Casino::OnFirstFrame() {
    if (PlayerData* player = PlayerData::instance) {
        currencySubscription = player->OnCurrencyValueChanged.Subscribe(
            [this](double value, mainDBTypes::Currency currency) { UpdateValues(value, currency); });
        settleBeforeSave = player->OnSettleBeforeSave.Subscribe([this] { SettleSpin(); });
    }
    UpdateValues(0, mainDBTypes::Currency::Gold);
    SetAsNew();
    if (LocalizationManager* localization = LocalizationManager::instance)
        languageSubscription = localization->OnLanguageChanged.Subscribe([this] {
            ShowLastPrize();
            ShowBetNote();
        });
}

void Casino::UpdateValues(double, mainDBTypes::Currency) {
    const SaveData& data = PlayerData::instance->saveData;
    if (gold) gold->text = FormatGold(data.gold);
    if (coin) coin->text = FormatCoin(data.coin);
}

void Casino::Spin() {
    if (spinning || !mainSpinObject || !spinRigidbody || !bet) return;
    const CasinoRules::BetReading reading = CasinoRules::ReadBet(bet->GetText());
    betRefusal = reading.refusal;
    ShowBetNote();
    const std::optional<int> bid = reading.bet;
    if (!bid) return;
    if (!AccountEngine::instance->EditCurrencyValues(*bid, mainDBTypes::Currency::Gold)) return;
    FillSpinObject();
    const int force =
        Draws().Range(CasinoStripLayout::ForceLow, CasinoStripLayout::ForceHigh) + CasinoStripLayout::ForceBase;
    spinRigidbody->AddForce({static_cast<float>(force), 0});
    if (OpenButton) OpenButton->interactable = false;
    SetActive(ShieldPanel, true);
    spinning = true;
    stake = *bid;
    StartRoutine(StopWatch(++spinNumber));
    AccountEngine::instance->UpdateLvlValues(ExperiencePerSpin);
}

void Casino::FillSpinObject() {
    if (!mainSpinObject) return;
    for (size_t i = CasinoStripLayout::PlainCells; i < mainSpinObject->ChildCount(); ++i) {
        // Decoys draw from their own table and touch neither the loss count nor the payout. The
        // result cell gets a decoy here too, which is overwritten below.
        const int kind = CasinoRules::PickCell(fakeChances, Draws().Range(0, CasinoRules::DrawCount));
        LabelCell(*mainSpinObject->Child(i), kind, CasinoRules::DrawPercent(prize, kind, Draws()));
    }
    int& loseStrike = PlayerData::instance->saveData.loseStrike;
    // The count lives in the save data but the flag starts false on a new Casino, so a saved count
    // of 5 turns soft mode on again at the first spin. Testing the flag keeps the bonus from being
    // added twice.
    if (loseStrike >= CasinoRules::SoftModeLosses && !soft) {
        chances[CasinoRules::SoftCell] += CasinoRules::SoftBonus;
        soft = true;
    }
    // This draw already uses the raised table. With the default chances and the bonus, cell 2
    // takes 2000 of the 10001 draws instead of 900, and cell 0 drops from 3785 to 2685.
    const int kind = CasinoRules::PickCell(chances, Draws().Range(0, CasinoRules::DrawCount));
    if (CasinoRules::IsLoss(kind)) {
        if (loseStrike < std::numeric_limits<int>::max()) ++loseStrike;
    } else if (soft) {
        soft = false;
        loseStrike = 0;
        chances[CasinoRules::SoftCell] -= CasinoRules::SoftBonus;
        SetActive(upChances, false);
    }
    drawnPercent = CasinoRules::DrawPercent(prize, kind, Draws());
    platform::GameObject* result = mainSpinObject->Child(CasinoStripLayout::ResultCell);
    if (!result) {
        platform::Log::Error("The casino strip has no result cell");
        return;
    }
    // The name is how the stop watch reads the result back from the cell under the pointer.
    result->SetName(std::to_string(drawnPercent));
    LabelCell(*result, kind, drawnPercent);
}

void Casino::LabelCell(platform::GameObject& cell, int kind, int percent) const {
    const platform::Color colour = prizeColor[static_cast<size_t>(kind)];
    if (platform::Text* label = LabelOf(cell)) {
        label->text = CasinoRules::CellLabel(percent);
        label->color = colour;
    }
    if (auto* image = cell.GetComponent<platform::Image>()) image->color = PlateBehind(colour);
    if (platform::GameObject* band = cell.Find("Band"))
        if (auto* image = band->GetComponent<platform::Image>()) image->color = colour;
}

void Casino::SetAsNew() {
    if (!mainSpinObject) return;
    mainSpinObject->rect.anchoredPosition = CasinoStripLayout::StartPosition;
    for (size_t i = 0; i < CasinoStripLayout::PlainCells && i < mainSpinObject->ChildCount(); ++i) {
        platform::GameObject& cell = *mainSpinObject->Child(i);
        if (auto* image = cell.GetComponent<platform::Image>()) image->color = RestingPlate;
        if (platform::Text* label = LabelOf(cell)) label->text = " ";
        if (platform::GameObject* band = cell.Find("Band"))
            if (auto* image = band->GetComponent<platform::Image>()) image->color = RestingBand;
    }
}

platform::Routine Casino::StopWatch(uint64_t number) {
    const auto settledMeanwhile = [this, number] { return !spinning || number != spinNumber; };
    co_await platform::WaitSeconds{0.5};
    while (!settledMeanwhile() && StripMoving()) co_await platform::WaitSeconds{0.25};
    if (!settledMeanwhile()) FinishSpin();
}

bool Casino::StripMoving() const {
    return spinRigidbody->Velocity().x < -static_cast<float>(CasinoStripLayout::StopSpeed);
}

void Casino::SettleSpin() {
    if (!spinning) return;
    if (platform::Physics2D* physics = platform::Physics2D::Of(*this))
        RunStripToRest(*physics, [this] { return StripMoving(); });
    FinishSpin();
}

void Casino::FinishSpin() {
    spinRigidbody->SetVelocity({0, 0});
    const std::optional<int> underPointer = PercentUnderPointer();
    if (PlayerData::instance->saveData.loseStrike >= CasinoRules::SoftModeLosses && !soft) SetActive(upChances, true);
    // The result was decided before the strip moved; a ray that cannot read it must not change it.
    GetPrize(underPointer.value_or(drawnPercent), stake);
    if (AudioManager* audio = AudioManager::instance) audio->PlayAudio(AudioManager::Clip::openOverview);
    if (OpenButton) OpenButton->interactable = true;
    SetActive(ShieldPanel, false);
    spinning = false;
    SetAsNew();
    CountSpin();
}

std::optional<int> Casino::PercentUnderPointer() const {
    platform::Physics2D* physics = platform::Physics2D::Of(*this);
    if (!physics || !col) return std::nullopt;
    const platform::Rect pointer = col->LocalRect();
    const auto hit = physics->Raycast(pointer.Center(), {0, -1});
    if (!hit || !hit->object || hit->object->Parent() != mainSpinObject) {
        platform::Log::Error("The casino's stop ray found no strip cell");
        return std::nullopt;
    }
    platform::Log::Info(hit->object->Name());
    const std::optional<int> percent = ParsePercent(hit->object->Name());
    if (!percent)
        platform::Log::Error("The casino's stop ray hit cell '" + hit->object->Name() + "', which names no percent");
    return percent;
}

void Casino::GetPrize(int parse, int lbet) {
    // Spin has already taken the stake, so the payout is the full return and not the gain: a bet
    // of 200 brings back 50 at -75% and 300 at +50%.
    const float payout = CasinoRules::Payout(parse, lbet);
    PlayerData::instance->SetGold(PlayerData::instance->Gold() + static_cast<double>(payout));
    if (onSpinEnded) onSpinEnded(lbet, payout);
    lastbet = payout;
    ShowLastPrize();
    SetActive(lastPrize ? &lastPrize->Object() : nullptr, true);
}

void Casino::ShowLastPrize() {
    if (lastPrize) lastPrize->text = Localized("lastPrize") + FormatGold(lastbet) + " G";
}

void Casino::ShowBetNote() {
    const std::string_view key = CasinoRules::RefusalKey(betRefusal);
    if (betNote) betNote->text = key.empty() ? std::string() : Localized(std::string(key).c_str());
}

void Casino::CountSpin() {
    platform::Prefs& prefs = platform::Services::Current().prefs;
    // The stored count is read again on each spin because the case screen counts under the same
    // key. A stored 4 becomes 5 and shows the interstitial.
    if (prefs.HasKey("countcase")) countcase = prefs.GetInt("countcase");
    ++countcase;
    if (countcase % InterstitialEvery == 0 && yads_inter::instance) yads_inter::instance->ShowInterstitial();
    prefs.SetInt("countcase", countcase);
}
