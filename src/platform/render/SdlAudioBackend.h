#pragma once
// Plays the mixer's voices on the sound device through SDL2_mixer: clips become device-format
// chunks once (kept for the run), each voice takes a free mixer channel. When no device opens (no
// sound card, no driver) it says so in one log line and plays nothing from then on.
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;

namespace platform {

class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int Channels = 32;

    SdlAudioBackend();
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;
    ~SdlAudioBackend() override;

    // False when no device opened: every call is then accepted and ignored.
    bool IsOpen() const { return open; }
    size_t CachedClips() const { return chunks.size(); }

    void Play(AudioChannel channel, const AudioClip& clip, float volume, bool loop) override;
    void Stop(AudioChannel channel) override;
    void SetVolume(AudioChannel channel, float volume) override;
    void SetMasterVolume(float volume) override;

private:
    struct ChunkFree {
        void operator()(Mix_Chunk* chunk) const;
    };
    // A clip in the device's format; the chunk points into `bytes`.
    struct Converted {
        const float* samples = nullptr;
        size_t sampleCount = 0;
        std::vector<uint8_t> bytes;
        std::unique_ptr<Mix_Chunk, ChunkFree> chunk;
    };

    Mix_Chunk* ChunkFor(const AudioClip& clip);
    // The mixer channel still playing `channel`'s voice, or -1.
    int MixerChannelOf(AudioChannel channel) const;

    bool open = false;
    int deviceFrequency = 0;
    uint16_t deviceFormat = 0;
    int deviceChannels = 0;
    std::unordered_map<const AudioClip*, Converted> chunks;
    std::unordered_map<AudioChannel, int> voices;
    std::vector<AudioChannel> owners;  // per mixer channel: the voice it last took
};

}  // namespace platform
