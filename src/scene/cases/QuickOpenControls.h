#pragma once
// Keeps the case screen's quick-open parts in step with CaseLogic: the open-several controls show the
// counts the owned copies allow while the screen rests on an owned case, skip-all and the progress show
// during a row, and the summary panel fills and opens when a row ends; an interstitial the row left
// due shows once the summary is closed, never over the row or its summary.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "scene/cases/QuickOpenScreen.h"

class OpeningSummary;

class QuickOpenControls : public platform::ComponentOf<QuickOpenControls> {
public:
    CaseLogic* logic = nullptr;
    const mainDB* catalogue = nullptr;
    scene::QuickOpenParts parts;

    // The open-several control at `slot` was pressed.
    void OpenSeveral(size_t slot);
    void CloseSummary();

    void OnFirstFrame() override;
    void OnFrame() override;
    // A summary belongs to the row just ended: the next opening of the screen starts without it, and
    // the row's due interstitial shows.
    void OnDisable() override;

private:
    void ShowSummary(const OpeningSummary& summary);

    std::vector<int> offered;
    int seriesTotal = 0;
    platform::Subscription seriesSubscription;
};
