// Two actions that put a sound or a change of draw order into a sequence.
#pragma once

#include "engine/actions/action.h"
#include "engine/audio/audio.h"

namespace zv {

/// Plays a clip, and cuts it when the action ends or is stopped.
class CCSoundAction final : public IntervalAction {
public:
    CCSoundAction(std::string file, float seconds)
        : IntervalAction(seconds), effectFileName(std::move(file)) {}

    static ActionPtr create(const std::string& file, float seconds) {
        return std::make_unique<CCSoundAction>(file, seconds);
    }

    const std::string& getFileName() const { return effectFileName; }
    EffectId getID() const { return soundId; }
    ActionPtr clone() const { return create(getFileName(), duration()); }
    ActionPtr reverse() const { return clone(); }

    void startWithTarget(Node& target) override;
    void stop() override;

private:
    std::string effectFileName;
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
