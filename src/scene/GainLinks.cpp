#include "scene/GainLinks.h"

#include "ads/AdOverlay.h"
#include "cases/CaseLogic.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "scene/account/LevelUpNotice.h"
#include "sound/SoundSynth.h"

namespace scene {

void LinkLevelUpNotice(SceneContext& context) {
    platform::GameObject* holder = context.Canvas().ChildNamed("LevelUpNotice");
    LevelUpNotice* notice = holder ? holder->GetComponent<LevelUpNotice>() : nullptr;
    if (!notice) {
        platform::Log::Error("The level-up notice is missing; a new level goes unannounced");
        return;
    }
    if (notice->sound) notice->sound->clip = SoundSynth::LevelUp();
    const CaseLogic* cases = context.managers.cases;
    const AdOverlay* ads = context.managers.adOverlay;
    notice->busy = [cases, ads] {
        return (cases && cases->IsSpinning()) || (ads && ads->overlay && ads->overlay->IsActiveSelf());
    };
}

}  // namespace scene
