#include "ads/AdOverlay.h"

#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/services/Services.h"
#include "platform/widgets/Text.h"

void AdOverlay::Close() { platform::Services::Current().adNetwork.CloseCurrent(); }

void AdOverlay::OnFrame() {
    const auto showing = platform::Services::Current().adNetwork.CurrentlyShowing();
    if (overlay && overlay->IsActiveSelf() != showing.has_value()) overlay->SetActive(showing.has_value());
    if (!showing) return;
    if (countdown) countdown->text = std::to_string(static_cast<int>(std::ceil(showing->secondsLeft)));
    if (caption)
        caption->text = showing->kind == platform::AdKind::Rewarded ? "Rewarded advertisement" : "Advertisement";
}
