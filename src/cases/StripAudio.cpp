#include "cases/StripAudio.h"

#include "cases/AudioManager.h"
#include "platform/core/Log.h"

void StripAudio::OnTriggerEnter2D(platform::BoxCollider2D&) {
    if (!AudioManager::instance) {
        platform::Log::Warning(Describe() + ": no AudioManager to tick");
        return;
    }
    AudioManager::instance->PlaySpinAudio();
}
