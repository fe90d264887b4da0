// The lists of praise and of gentle refusals that several screens draw from.
#pragma once

#include <array>

namespace zv {

inline constexpr std::array kPlacingPraise{"CORRECT .mp3", "PERFECT.mp3", "SUPER .mp3",
                                           "THAT' S NICE .mp3", "VERY GOOD .mp3"};

inline constexpr std::array kPlacingRefusals{"INCORRECT .mp3", "NOT THERE .mp3", "WRONG .mp3"};

inline constexpr std::array kClassroomPraise{"EXCELLENT .mp3", "GENIUS .mp3", "KEEP GOING .mp3",
                                             "SO CLEVER .mp3", "WELL DONE .mp3"};

}  // namespace zv
