// How far and how long a small child's finger may wobble or rest, and how close two fingers may
// come, before the game reads their touch another way. Every screen, button and host reads them
// here.
#pragma once

namespace zv {

/// A finger that travels this far, in canvas units, from where it landed drags; one that does not
/// taps.
inline constexpr float kLongestTap = 10;

/// A control answers a finger that lifts from it within this many seconds of landing: a hand that
/// holds the device by its edge and rests on a button presses nothing.
inline constexpr double kLongestTapSeconds = 1;

/// How far beyond a sticker's box, in canvas units, a second finger still moves it with the first:
/// two fingertips side by side fit on the smallest sticker, or just beside it.
inline constexpr float kPinchReach = 80;

/// Two fingers closer than this, in canvas units, turn and size nothing: from one point, every
/// pixel would double their distance, and their line would point anywhere.
inline constexpr float kSmallestPinch = 24;

}  // namespace zv
