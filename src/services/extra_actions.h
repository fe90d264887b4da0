// Two actions that put a sound or a change of draw order into a sequence.
#pragma once

#include <functional>

#include "engine/actions/action.h"
#include "engine/audio/audio.h"

namespace zv {

/// Plays a clip, and cuts it when the action ends or is stopped. A line about a step that may be
/// over by then is said only if `isDue` still holds when the action starts; the action takes its
/// time either way.
class CCSoundAction final : public IntervalAction {
public:
    CCSoundAction(std::string file, float seconds, std::function<bool()> isDue = {})
        : IntervalAction(seconds), effectFileName(std::move(file)), isDue_(std::move(isDue)) {}

    static ActionPtr create(const std::string& file, float seconds,
                            std::function<bool()> isDue = {}) {
        return std::make_unique<CCSoundAction>(file, seconds, std::move(isDue));
    }

    const std::string& getFileName() const { return effectFileName; }
    EffectId getID() const { return soundId; }
    ActionPtr clone() const { return create(getFileName(), duration(), isDue_); }
    ActionPtr reverse() const { return clone(); }

    void startWithTarget(Node& target) override;
    void stop() override;

private:
    std::string effectFileName;
    std::function<bool()> isDue_;
    EffectId soundId = 0;
};

class CCZorderChange final : public IntervalAction {
public:
    explicit CCZorderChange(int z) : IntervalAction(0), newZOrder(z) {}

    static ActionPtr create(int z) { return std::make_unique<CCZorderChange>(z); }

    /// The draw order that it sets.
    int getFileName() const { return newZOrder; }

    void startWithTarget(Node& target) override;

private:
    int newZOrder;
};

}  // namespace zv
