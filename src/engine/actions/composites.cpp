/*
 * Builds actions out of other actions: one after the other, side by side or in rounds, besides
 * instant deeds and plain waits. Each composite holds its children as `ActionRun`s, feeds them the
 * frame's seconds and looks at what they give back, so that time left by one can go to the next.
 * An empty result means that the action wants another frame. `startWithTarget` has to come before
 * `step`, which goes by the counters and flags it resets.
 */
#include <algorithm>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"

namespace zv {
namespace {

class Instant final : public IntervalAction {
public:
    // With a duration of 0 the first step is also the last: the deed is done once and all the
    // seconds are given back.
    explicit Instant(std::function<void(Node&)> deed) : IntervalAction(0), deed_(std::move(deed)) {}

private:
    void update(Node& target, float /*progress*/) override { deed_(target); }

    std::function<void(Node&)> deed_;
};

// Any step can be a callback that stops the very action it is part of. So each of the composites
// looks at `stopped_` after every step that it passes on.

class Sequence final : public Action {
public:
    explicit Sequence(std::vector<ActionPtr> steps) {
        for (ActionPtr& step : steps) steps_.emplace_back(std::move(step));
    }

    void startWithTarget(Node& /*target*/) override {
        current_ = 0;
        // A normal finish sets this flag too, because `ActionRun` calls `stop` after the last
        // step; without the reset a repeated sequence would do nothing in its second round.
        stopped_ = false;
    }

    std::optional<double> step(Node& target, double seconds) override {
        for (; current_ < steps_.size() && !stopped_; ++current_) {
            const auto left = steps_[current_].advance(target, seconds);
            if (!left) return std::nullopt;
            seconds = *left;
        }
        return seconds;
    }

    void stop() override {
        stopped_ = true;
        // After the last step `current_` is past the end, with nothing to stop.
        if (current_ < steps_.size()) steps_[current_].stop();
    }

private:
    std::vector<ActionRun> steps_;
    std::size_t current_ = 0;
    bool stopped_ = false;
};

class Together final : public Action {
public:
    explicit Together(std::vector<ActionPtr> parts) {
        for (ActionPtr& part : parts) parts_.emplace_back(std::move(part));
    }

    void startWithTarget(Node& /*target*/) override {
        finished_.assign(parts_.size(), false);
        stopped_ = false;
    }

    std::optional<double> step(Node& target, double seconds) override {
        double leastLeft = seconds;
        for (std::size_t i = 0; i < parts_.size() && !stopped_; ++i) {
            // `ActionRun` would start a finished part again.
            if (finished_[i]) continue;
            const auto left = parts_[i].advance(target, seconds);
            finished_[i] = left.has_value();
            // The longest part decides: parts of 0.2 s and 0.5 s in a step of 0.6 s leave 0.4 and
            // 0.1, and 0.1 is given back.
            leastLeft = std::min(leastLeft, left.value_or(0));
        }
        if (std::ranges::count(finished_, false) > 0) return std::nullopt;
        return leastLeft;
    }

    void stop() override {
        stopped_ = true;
        for (ActionRun& part : parts_) part.stop();
    }

private:
    std::vector<ActionRun> parts_;
    std::vector<bool> finished_;
    bool stopped_ = false;
};

class Repeat final : public Action {
public:
    Repeat(std::uint64_t rounds, ActionPtr round) : rounds_(rounds), round_(std::move(round)) {}

    void startWithTarget(Node& /*target*/) override {
        roundsLeft_ = rounds_;
        stopped_ = false;
    }

    std::optional<double> step(Node& target, double seconds) override {
        while (roundsLeft_ > 0 && !stopped_) {
            // Asked before `advance`, which starts the round and may also end it.
            const bool isNewRound = !round_.isUnderWay();
            const auto left = round_.advance(target, seconds);
            if (!left) return std::nullopt;

            const bool tookNoTime = isNewRound && *left >= seconds;
            // After a round that used nothing the next one waits for another frame, or
            // `forever(call(...))` would spin through all its rounds here. After the last round
            // the time is given back instead.
            if (--roundsLeft_ > 0 && tookNoTime) return std::nullopt;
            // Rounds of 0.25 s in a step of 0.6 s: two finish, leaving 0.35 and then 0.1, and the
            // third begins with that 0.1.
            seconds = *left;
        }
        return seconds;
    }

    void stop() override {
        stopped_ = true;
        round_.stop();
    }

private:
    std::uint64_t rounds_;
    std::uint64_t roundsLeft_ = 0;
    ActionRun round_;
    bool stopped_ = false;
};

}  // namespace

ActionPtr delay(float seconds) { return std::make_unique<IntervalAction>(seconds); }

ActionPtr call(std::function<void()> callback) {
    return std::make_unique<Instant>([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr show() {
    return std::make_unique<Instant>([](Node& node) { node.visible = true; });
}

ActionPtr hide() {
    return std::make_unique<Instant>([](Node& node) { node.visible = false; });
}

ActionPtr removeSelf() { return std::make_unique<Instant>(&Node::removeFromParent); }

ActionPtr sequenceOf(std::vector<ActionPtr> steps) {
    return std::make_unique<Sequence>(std::move(steps));
}

ActionPtr togetherOf(std::vector<ActionPtr> parts) {
    return std::make_unique<Together>(std::move(parts));
}

ActionPtr repeat(std::uint64_t rounds, ActionPtr round) {
    return std::make_unique<Repeat>(rounds, std::move(round));
}

}  // namespace zv
