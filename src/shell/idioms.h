// The small gestures that all screens share, so that the whole game moves and sounds alike.
#pragma once

#include <span>

#include "engine/actions/actions.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/scene/node.h"

namespace zv {

/// Buttons are drawn wide, rest narrowed and swell when they want attention.
inline constexpr Vec2 kButtonRest{0.76f, 1};
inline constexpr Vec2 kButtonSwollen{1, 1.24f};

/// Where things wait that must be neither seen nor touched.
inline constexpr Vec2 kParked{10000, 10000};

inline void park(Node& node) { node.position = kParked; }

/// To one scale and then to another, in `seconds` each.
inline ActionPtr squash(float seconds, Vec2 first = kButtonSwollen, Vec2 second = kButtonRest) {
    return sequence(scaleTo(seconds, first), scaleTo(seconds, second));
}

inline ActionPtr squash(float seconds, float first, float second) {
    return squash(seconds, Vec2{first}, Vec2{second});
}

/// A squash that never ends.
inline ActionPtr pulse(float seconds, Vec2 first = kButtonSwollen, Vec2 second = kButtonRest) {
    return forever(squash(seconds, first, second));
}

inline ActionPtr pulse(float seconds, float first, float second) {
    return forever(squash(seconds, first, second));
}

/// A piece that has found its place jumps up in size and settles.
inline void pop(Node& piece, Vec2 restingScale = {1, 1}) {
    piece.scale = Vec2{1.2f};
    piece.run(scaleTo(0.3f, restingScale));
}

inline EffectId playClick() { return audio().play("Other button.mp3"); }

inline constexpr const char* kTapClip = "tap button.mp3";
inline EffectId playTap() { return audio().play(kTapClip); }

inline void playOneOf(std::span<const char* const> clips) {
    audio().play(clips[randomBelow(static_cast<int>(clips.size()))]);
}

}  // namespace zv
