/*
 * Turns a typed code into a payout. OnCreate starts the list load through the PromocodesInit on
 * the same object; UseCode then trims the entry, asks RedeemStatus for a verdict, pays when it is
 * Granted and shows the status key.
 */
#include "promo/Promocodes.h"

#include "catalogue/PlayerData.h"
#include "localization/LocalizedText.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/services/Services.h"
#include "platform/widgets/InputField.h"
#include "promo/PromocodesInit.h"

namespace {

// Three, seven and eleven U+FFFD replacement characters: the line a granted code leaves in the log.
std::string GrantedLogLine() {
    const std::string mark = "\xEF\xBF\xBD";
    auto group = [&mark](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += mark;
        return text;
    };
    return group(3) + " " + group(7) + " " + group(11);
}

}  // namespace

void Promocodes::OnCreate() {
    if (auto* loader = Object().GetComponent<PromocodesInit>()) netStatus = loader->Init();
}

void Promocodes::UseCode() {
    std::string code;
    if (inputField) {
        code = promo::TrimCode(inputField->GetText());
        // The field is cleared whatever the outcome, even when there is no player.
        inputField->SetText("");
    }
    PlayerData* player = PlayerData::instance;
    if (!player) return;
    const std::string status = promo::RedeemStatus(netStatus, code, promocodes, player->saveData.activatedPromo,
                                                   platform::Services::Current().clock.UtcNow());
    if (status == promo::Granted) {
        // Granted is returned only for a code found in this same table, so at() finds it here.
        const AllPromo::Promocode& record = promocodes.at(code);
        player->SetGold(player->Gold() + record.gold);
        player->SetCoin(player->Coin() + record.coin);
        // This entry is what makes a later attempt return AlreadyRedeemed.
        player->saveData.activatedPromo.push_back(code);
        if (onRedeemed) onRedeemed(code, record.gold, record.coin);
        platform::Log::Info(GrantedLogLine());
    }
    if (outStatus) outStatus->SetKey(status);
}
