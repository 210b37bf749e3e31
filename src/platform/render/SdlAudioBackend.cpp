/*
 * Converts clips to the device's format and plays them as voices on SDL2_mixer channels. Play gets
 * the clip's chunk from ChunkFor, takes a free mixer channel and records the pairing both ways:
 * `voices` leads from voice to mixer channel, `owners` back again. Stop and SetVolume find their
 * channel through MixerChannelOf, which checks that pairing against what is really playing. When
 * the constructor leaves `open` false, Play, Stop and the volume calls return at once.
 */
#include "platform/render/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioClip.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Scales 0..1 to the mixer's 0..MIX_MAX_VOLUME (128): 0.5 gives 64, and 1.7 is clamped to 128. NaN
// would pass through the clamp, so it gives 0, as the infinities do.
int MixVolume(float volume) {
    return std::isfinite(volume) ? static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)) : 0;
}

}  // namespace

void SdlAudioBackend::ChunkFree::operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }

// Each failing step undoes what the earlier ones started, because the destructor does nothing
// while `open` is false.
SdlAudioBackend::SdlAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    // Opening ALSA's default device without a card fills stderr with the library's complaints; a
    // driver that lists no output device at all has nothing to open anyway (-1: it cannot tell).
    if (SDL_GetNumAudioDevices(0) == 0) {
        Log::Warning(std::string("Audio: no sound device (the ") + SDL_GetCurrentAudioDriver() +
                     " driver lists none); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (Mix_OpenAudio(AudioClip::SampleRate, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: no sound device (") + Mix_GetError() + "); the game plays silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // The device may run at another rate or channel count than asked for; ChunkFor converts to the
    // values read here.
    open = Mix_QuerySpec(&deviceFrequency, &deviceFormat, &deviceChannels) != 0;
    if (!open) {
        Log::Warning(std::string("Audio: the sound device gave no format (") + Mix_GetError() +
                     "); the game plays silently");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(Channels);
    owners.assign(Channels, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    if (!open) return;
    // Playback stops first, then the chunks are freed while the mixer is still open.
    Mix_HaltChannel(-1);
    chunks.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const AudioClip& clip) {
    const std::vector<float>& samples = clip.Samples();
    if (samples.empty()) return nullptr;
    // Clips never change once built; a new clip at a freed clip's address has other samples.
    auto found = chunks.find(&clip);
    if (found != chunks.end() && found->second.samples == samples.data() && found->second.sampleCount == samples.size())
        return found->second.chunk.get();
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, AUDIO_F32SYS, 1, AudioClip::SampleRate, deviceFormat,
                          static_cast<Uint8>(deviceChannels), deviceFrequency) < 0)
        return nullptr;
    Converted converted;
    converted.samples = samples.data();
    converted.sampleCount = samples.size();
    const size_t sourceBytes = samples.size() * sizeof(float);
    // SDL converts in place, so the buffer must hold the largest intermediate form: 1000 samples
    // are 4000 bytes, and a len_mult of 2 makes room for 8000.
    converted.bytes.resize(sourceBytes * static_cast<size_t>(std::max(conversion.len_mult, 1)));
    std::memcpy(converted.bytes.data(), samples.data(), sourceBytes);
    conversion.buf = converted.bytes.data();
    conversion.len = static_cast<int>(sourceBytes);
    if (conversion.needed && SDL_ConvertAudio(&conversion) != 0) return nullptr;
    // len_cvt is filled in by SDL_ConvertAudio, so without a conversion the source size is the one
    // to use.
    const size_t convertedBytes = conversion.needed ? static_cast<size_t>(conversion.len_cvt) : sourceBytes;
    converted.bytes.resize(convertedBytes);
    // The chunk only points at the bytes, so it is made after the last resize, which could have
    // moved them.
    converted.chunk.reset(Mix_QuickLoad_RAW(converted.bytes.data(), static_cast<Uint32>(convertedBytes)));
    if (!converted.chunk) return nullptr;
    Mix_Chunk* chunk = converted.chunk.get();
    if (found != chunks.end()) {
        Mix_HaltChannel(-1);  // nothing may still read the replaced chunk's bytes
        chunks.erase(found);
    }
    // Moving a vector hands over its buffer, so the chunk's pointer into `bytes` stays valid
    // inside the map.
    chunks.emplace(&clip, std::move(converted));
    return chunk;
}

// A sound that ends by itself leaves its entry in `voices`; Mix_Playing is what turns such an
// entry into -1.
int SdlAudioBackend::MixerChannelOf(AudioChannel channel) const {
    auto found = voices.find(channel);
    if (found == voices.end()) return -1;
    const int mixerChannel = found->second;
    return owners[static_cast<size_t>(mixerChannel)] == channel && Mix_Playing(mixerChannel) ? mixerChannel : -1;
}

void SdlAudioBackend::Play(AudioChannel channel, const AudioClip& clip, float volume, bool loop) {
    if (!open) return;
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    // Every channel busy: this voice is dropped, as a short interface sound can be.
    const int mixerChannel = Mix_GroupAvailable(-1);
    if (mixerChannel < 0 || mixerChannel >= Channels) return;
    // A mixer channel keeps its last volume, so it is set before the sound starts rather than
    // after.
    Mix_Volume(mixerChannel, MixVolume(volume));
    if (Mix_PlayChannel(mixerChannel, chunk, loop ? -1 : 0) < 0) return;
    voices.erase(owners[static_cast<size_t>(mixerChannel)]);
    owners[static_cast<size_t>(mixerChannel)] = channel;
    voices[channel] = mixerChannel;
}

void SdlAudioBackend::Stop(AudioChannel channel) {
    if (!open) return;
    if (const int mixerChannel = MixerChannelOf(channel); mixerChannel >= 0) Mix_HaltChannel(mixerChannel);
    voices.erase(channel);
}

void SdlAudioBackend::SetVolume(AudioChannel channel, float volume) {
    if (!open) return;
    if (const int mixerChannel = MixerChannelOf(channel); mixerChannel >= 0)
        Mix_Volume(mixerChannel, MixVolume(volume));
}

void SdlAudioBackend::SetMasterVolume(float volume) {
    if (open) Mix_MasterVolume(MixVolume(volume));
}

}  // namespace platform
