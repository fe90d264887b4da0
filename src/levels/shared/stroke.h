// Stamping along a stroke: the brush, the vacuum and the sauce bottles all wipe a cover away so.
#pragma once

#include <vector>

#include "engine/scene/layer.h"

namespace zv {

/// One place for every unit that a finger moved, and one for a rest of a unit: from where it is
/// now back towards where it was, each shifted by `offset`. See `RenderTarget::stamp`.
std::vector<Vec2> stampsAlong(const Touch& stroke, Vec2 offset);

}  // namespace zv
