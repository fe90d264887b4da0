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

    /// How a spoken line meets the one that is being said.
    enum class LineKind {
        Plain,     ///< It cuts the one being said.
        Holds,     ///< As plain, but while it is said, a line that gives way is left out.
        GivesWay,  ///< As plain, unless a line that holds is being said.
    };

    /// These clips share one voice: a line that starts cuts the one that is being said, unless it
    /// gives way to that one. A line left out is traced as "unsaid", and whatever stops a line
    /// before its end as "cut".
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
