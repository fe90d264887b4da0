// The places of each colouring picture that the brush must pass for it to count as coloured.
#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace zv {

inline constexpr int kColouringPictures = 10;

/// For a picture from 1 to 10. They lie on its shapes, so a redrawn picture needs new ones: the
/// screen logs every touch as a row for this table.
std::span<const Vec2> checkPointsOf(int picture);

}  // namespace zv
