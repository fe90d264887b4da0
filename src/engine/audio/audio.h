// One looping tune and any number of effects. Without a sound card all of it works, in silence.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace zv {

class Audio;
Audio& audio();

/// Names one playing of an effect. 0 names none.
using EffectId = unsigned;

class Audio {
public:
    Audio();
    ~Audio();

    /// Replaces the tune that is playing.
    void playMusic(const std::string& file);
    void setMusicVolume(float volume);
    float musicVolume() const { return musicVolume_; }

    /// When all 32 channels are busy, the oldest effect that is not a loop gives way.
    EffectId play(const std::string& file) { return start(file, false); }

    /// What a spoken line is to the child.
    enum class LineKind { Screen, Praise, Refusal };

    /// These clips share one voice: a line that starts cuts the one that is being said. But a
    /// refusal gives way to the screen's own line, which tells the child what to do: while that is
    /// being said, a refusal is left out and traced as "unsaid". Whatever stops a line before its
    /// end is traced as "cut".
    void setSpokenLines(std::map<std::string, LineKind> lines) { spokenLines_ = std::move(lines); }

    /// The game's clock, by which a line's end is told.
    void advance(double seconds) { now_ += seconds; }

    void stop(EffectId effect);
    void stopAllEffects();
    bool isPlaying(EffectId effect) const;

    /// Also applies to the effects that are playing.
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    void pause();
    void resume();

    /// While one is alive and `on`, effects that are asked for do not start.
    class Hush {
    public:
        explicit Hush(bool on) : on_(on) {
            if (on_) ++audio().hushes_;
        }
        Hush(const Hush&) = delete;
        Hush& operator=(const Hush&) = delete;
        ~Hush() {
            if (on_) --audio().hushes_;
        }

    private:
        bool on_;
    };

private:
    friend class LoopedEffect;
    struct Mixer;

    EffectId start(const std::string& file, bool looped);
    double secondsOf(const std::string& file);
    void endLine();

    /// The spoken line that started last, until it ends or is stopped.
    struct Line {
        EffectId id;
        std::string file;
        LineKind kind;
        double ends;
    };

    std::unique_ptr<Mixer> mixer_;  // Null without a sound card.
    std::map<EffectId, std::string> loops_;
    std::map<std::string, LineKind> spokenLines_;
    std::optional<Line> line_;
    double now_ = 0;
    EffectId lastId_ = 0;
    int hushes_ = 0;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
};

/// An effect that plays round and round. As a member of a screen it ends with the screen at the
/// latest, and it never plays twice at once.
class LoopedEffect {
public:
    LoopedEffect() = default;
    LoopedEffect(const LoopedEffect&) = delete;
    LoopedEffect& operator=(const LoopedEffect&) = delete;
    ~LoopedEffect() { stop(); }

    void play(const std::string& file) {
        stop();
        id_ = audio().start(file, true);
    }

    void stop() const { audio().stop(id_); }

private:
    EffectId id_ = 0;
};

}  // namespace zv
