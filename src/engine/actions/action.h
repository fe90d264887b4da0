// Something that a node does over time, and the two bases that most actions are built on.
#pragma once

#include <functional>
#include <memory>
#include <optional>

namespace zv {

class Node;

/// Times closer than this count as equal, so that six steps of 1/60 s make 0.1 s.
inline constexpr double kInstant = 1e-5;

class Action {
public:
    virtual ~Action() = default;

    /// Comes before the first step, and again for every repetition.
    virtual void startWithTarget(Node& target) = 0;

    /// Once the action has finished, gives back the part of `seconds` that it did not use.
    virtual std::optional<double> step(Node& target, double seconds) = 0;

    /// Comes after the last step, whether the action has finished or is cut short.
    virtual void stop() {}
};

using ActionPtr = std::unique_ptr<Action>;

/// Takes an action through its life: started before its first step, stopped once after its last.
class ActionRun {
public:
    explicit ActionRun(ActionPtr action) : action_(std::move(action)) {}

    bool isUnderWay() const { return underWay_; }

    /// As `Action::step`. An action that has finished starts again.
    std::optional<double> advance(Node& target, double seconds);
    void stop();

private:
    ActionPtr action_;
    bool underWay_ = false;
};

/// An action that takes a fixed time, which may be none.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float seconds) : duration_(seconds) {}

    float duration() const { return duration_; }

    void startWithTarget(Node& /*target*/) override { elapsed_ = 0; }
    std::optional<double> step(Node& target, double seconds) final;

protected:
    /// `progress` is exactly 1 the last time, and only then.
    virtual void update(Node& /*target*/, float /*progress*/) {}

private:
    float duration_;
    double elapsed_ = 0;
};

/// Takes a property of a node from one value to another along a curve.
class Tween final : public IntervalAction {
public:
    using Curve = std::function<float(float)>;
    using Setter = std::function<void(float fraction)>;
    /// Notes where the node is when the tween starts, and says how to set it on the way.
    using Plan = std::function<Setter(Node&)>;

    Tween(float seconds, Plan plan) : IntervalAction(seconds), plan_(std::move(plan)) {}

    void setCurve(Curve curve) { curve_ = std::move(curve); }
    void startWithTarget(Node& target) override;

private:
    void update(Node& target, float progress) override;

    Plan plan_;
    Setter set_;
    Curve curve_;
};

using TweenPtr = std::unique_ptr<Tween>;

}  // namespace zv
