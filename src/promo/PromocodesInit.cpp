#include "promo/PromocodesInit.h"

#include <chrono>
#include <optional>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Ref.h"
#include "platform/services/Services.h"
#include "promo/PromoTime.h"
#include "promo/Promocodes.h"

bool PromocodesInit::Init() {
    platform::Services& services = platform::Services::Current();
    // A list shipped with the game is read from disk, so it is there whether or not we are online.
    if (!platform::Http::IsFileAddress(listAddress) && !services.http.InternetReachable()) return false;
    if (!fillToJson) return FillFromJSON();
    FillToJson();
    // Writing the sample sets allPromo but not the Promocodes table, so the caller is told that no
    // list is coming.
    return false;
}

bool PromocodesInit::FillFromJSON() {
    // The callback holds a Ref instead of a raw pointer, and checks both the loader and its target
    // before using them.
    platform::Ref<PromocodesInit> self(this);
    platform::Services::Current().http.Get(listAddress, [self](const platform::HttpResult& result) {
        PromocodesInit* loader = self.Get();
        Promocodes* target = loader ? loader->Target() : nullptr;
        if (!target) return;
        if (result.ok) {
            loader->FillList(result.body, *target);
        } else {
            platform::Log::Warning("Promo codes: the list could not be fetched: " + result.error);
            target->netStatus = false;
        }
    });
    return true;
}

void PromocodesInit::FillList(const std::string& text, Promocodes& target) {
    PromoListNotes notes;
    std::optional<AllPromo> list = ParseAllPromo(text, &notes);
    for (const std::string& entry : notes.leftOut) platform::Log::Warning("Promo codes: left out an entry: " + entry);
    if (!list) {
        // A list that does not read is as unavailable as one that never came.
        platform::Log::Warning("Promo codes: the list cannot be read: " + notes.problem);
        allPromo = {};
        target.netStatus = false;
        return;
    }
    allPromo = std::move(*list);
    for (const AllPromo::Promocode& code : allPromo.promocodes)
        if (!target.promocodes.emplace(code.promo, code).second) return;
    platform::Log::Info("Done");
}

void PromocodesInit::FillToJson() {
    platform::Services& services = platform::Services::Current();
    const auto now = services.clock.UtcNow();
    AllPromo sample;
    sample.promocodes.push_back(
        {SampleCode, FormatPromoTime(now), FormatPromoTime(now + std::chrono::hours(24)), 1000, 1000});
    allPromo = sample;
    const auto path = services.files.ResourcesDir() / ListFileName;
    if (platform::Files::WriteFileAtomically(path, ToPrettyJson(sample)))
        platform::Log::Info("Promo codes: wrote the sample list to " + path.string());
}

Promocodes* PromocodesInit::Target() { return Object().GetComponent<Promocodes>(); }
