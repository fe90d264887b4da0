/*
 * Plays music and effects through SDL_mixer, and keeps its own record of which effect is which.
 * `start` gives each effect a growing id, settles whether a spoken line may begin, and only then
 * looks for a channel. The mixer remembers the last id put on each channel, which is how `stop`
 * and `isPlaying` find an effect again. A null `mixer_` means that no device was opened; ids,
 * volumes, loops and traces are still kept then.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>

#include "engine/core/handle.h"
#include "engine/core/log.h"
#include "engine/platform/files.h"

namespace zv {
namespace {

// The format of the baked sounds, so that decoding needs no conversion.
constexpr int kSampleRate = 32000;
constexpr int kMono = 1;
constexpr int kBufferSamples = 512;
constexpr int kChannels = 32;
constexpr int kAllChannels = -1;
constexpr int kForever = -1;

int mixerVolume(float volume) { return static_cast<int>(volume * MIX_MAX_VOLUME); }

/// SDL_mixer's complaint names the function that failed, and says nothing of a missing file.
std::string soundProblem(const std::string& file) {
    return fileProblem(assetPath(file), "it holds no sound that can be played");
}

}  // namespace

struct Audio::Mixer {
    std::map<std::string, Handle<Mix_Chunk, Mix_FreeChunk>> clips;
    Handle<Mix_Music, Mix_FreeMusic> music;
    std::array<EffectId, kChannels> lastOnChannel{};

    Mix_Chunk* clip(const std::string& file) {
        // A file that fails to load keeps its empty entry, so it is tried and reported only once.
        const auto [entry, isNew] = clips.try_emplace(file);
        if (isNew) entry->second.reset(Mix_LoadWAV(assetPath(file).c_str()));
        if (isNew && !entry->second) reportBadAsset(file, soundProblem(file));
        return entry->second.get();
    }

    /// -1 if the effect has ended.
    int channelOf(EffectId effect) const {
        for (int channel = 0; channel < kChannels; ++channel) {
            // The id stays in the table after its effect has ended, so the channel must be playing
            // as well.
            if (lastOnChannel[channel] == effect && Mix_Playing(channel)) return channel;
        }
        return -1;
    }

    /// A free channel, or else that of the oldest effect that is not a loop; -1 if all are loops.
    int spareChannel(const std::map<EffectId, std::string>& loops) const {
        int oldest = -1;
        for (int channel = 0; channel < kChannels; ++channel) {
            if (!Mix_Playing(channel)) return channel;
            if (loops.contains(lastOnChannel[channel])) continue;
            // Ids grow with each start, so the lowest is the oldest.
            if (oldest < 0 || lastOnChannel[channel] < lastOnChannel[oldest]) oldest = channel;
        }
        return oldest;
    }
};

Audio::Audio() {
    // The last 0 allows the device no change of format, which `secondsOf` counts on.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) != 0) {
        logWarning("no sound ({}); playing in silence", Mix_GetError());
        return;
    }
    Mix_AllocateChannels(kChannels);
    mixer_ = std::make_unique<Mixer>();
}

Audio::~Audio() {
    if (!mixer_) return;
    // Clips and music have to be freed before the device is closed.
    mixer_.reset();
    Mix_CloseAudio();
}

void Audio::playMusic(const std::string& file) {
    trace("music", file);
    if (!mixer_) return;

    // Frees the old tune before the new one is loaded, so that the two are not held in memory
    // together.
    mixer_->music.reset();
    mixer_->music.reset(Mix_LoadMUS(assetPath(file).c_str()));
    if (!mixer_->music) {
        reportBadAsset(file, soundProblem(file));
    } else if (Mix_PlayMusic(mixer_->music.get(), kForever) != 0) {
        reportBadAsset(file, Mix_GetError());
    }
}

void Audio::setMusicVolume(float volume) {
    musicVolume_ = volume;
    if (mixer_) Mix_VolumeMusic(mixerVolume(volume));
}

EffectId Audio::start(const std::string& file, bool looped) {
    if (file.empty() || hushes_ > 0) return 0;

    // A loop is not treated as a spoken line, even if its file is listed as one.
    const auto spoken = looped ? spokenLines_.end() : spokenLines_.find(file);
    const bool isSpoken = spoken != spokenLines_.end();
    if (isSpoken && spoken->second == LineKind::GivesWay && line_ &&
        line_->kind == LineKind::Holds && now_ < line_->ends) {
        trace("unsaid", file);
        return 0;
    }
    if (isSpoken && line_) stop(line_->id);

    const EffectId effect = ++lastId_;
    trace(looped ? "loop" : "sound", file);
    if (looped) loops_[effect] = file;
    // A clip of 2 s that starts at 10 is being said until 12, by the clock that `advance` moves.
    if (isSpoken) line_ = Line{effect, file, spoken->second, now_ + secondsOf(file)};
    if (!mixer_) return effect;

    Mix_Chunk* clip = mixer_->clip(file);
    // Without a clip or a channel nothing sounds, yet the effect keeps its id, and a loop stays
    // listed until it is stopped.
    if (const int channel = mixer_->spareChannel(loops_); clip && channel >= 0) {
        Mix_PlayChannel(channel, clip, looped ? kForever : 0);
        mixer_->lastOnChannel[channel] = effect;
    }
    return effect;
}

/// 0 without a sound card, where nothing is heard to be cut.
double Audio::secondsOf(const std::string& file) {
    const Mix_Chunk* clip = mixer_ ? mixer_->clip(file) : nullptr;
    // Bytes to seconds: 64000 / (2 * 1 * 32000) = 1.
    return clip ? static_cast<double>(clip->alen) / (sizeof(Sint16) * kMono * kSampleRate) : 0;
}

void Audio::endLine() {
    if (line_ && now_ < line_->ends) trace("cut", line_->file);
    line_.reset();
}

void Audio::stop(EffectId effect) {
    if (line_ && line_->id == effect) endLine();
    if (const auto loop = loops_.extract(effect)) trace("unloop", loop.mapped());
    // An effect whose channel has gone to another is no longer found there, so the newcomer plays
    // on.
    if (const int channel = mixer_ ? mixer_->channelOf(effect) : -1; channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

void Audio::stopAllEffects() {
    endLine();
    while (!loops_.empty()) stop(loops_.begin()->first);
    // Only plain effects are left by now: the loops went through `stop`, which traces the end of
    // each.
    if (mixer_) Mix_HaltChannel(kAllChannels);
}

bool Audio::isPlaying(EffectId effect) const { return mixer_ && mixer_->channelOf(effect) >= 0; }

void Audio::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    if (mixer_) Mix_Volume(kAllChannels, mixerVolume(volume));
}

// Leaves `now_` alone, so a line's end still depends on what `advance` is given meanwhile.
void Audio::pause() {
    if (!mixer_) return;
    Mix_PauseMusic();
    Mix_Pause(kAllChannels);
}

void Audio::resume() {
    if (!mixer_) return;
    Mix_ResumeMusic();
    Mix_Resume(kAllChannels);
}

}  // namespace zv
