#include "ui/ShowWhilePadInUse.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/widgets/PointerInput.h"

void ShowWhilePadInUse::OnFrame() {
    const auto* input = GetScene()->GetSystem<platform::PointerInput>();
    if (shown) shown->SetActive(input && input->Pad().IsInUse());
}

void ShowWhilePadInUse::OnCloned(const platform::CloneMap& map) { shown = map.Remap(shown); }
