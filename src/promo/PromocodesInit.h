#pragma once
// Loads the promo-code list once per run into the Promocodes component on the same object: one GET
// of the list address (a web address, or a file: address of a list shipped with the game, which
// needs no internet). The developer switch writes a sample list instead of fetching one.
#include <string>

#include "platform/core/Component.h"
#include "promo/AllPromo.h"

class Promocodes;

class PromocodesInit : public platform::ComponentOf<PromocodesInit> {
public:
    static constexpr const char* ListFileName = "BrasklinSimPromocodes.json";
    static constexpr const char* SampleCode = "5218304";

    AllPromo allPromo;
    bool fillToJson = false;
    // Wired by the scene from the game's settings.
    std::string listAddress;

    // True while a list is on its way; false when none will come this run.
    bool Init();
    bool FillFromJSON();
    void FillToJson();

    // Fills `target` from the list text: entries in file order, stopping at the first repeated code.
    // Text that is not a list leaves `target` without one ("status1"), with a log line saying why.
    void FillList(const std::string& text, Promocodes& target);

private:
    Promocodes* Target();
};
