// The picture that a child shares: the activity as it stands, unsqueezed and without its controls.
#pragma once

#include "engine/scene/node.h"

namespace zv {

/// Draws the node that holds `panel` into the share picture's file. False if that failed.
bool saveSharePicture(Node& panel);

}  // namespace zv
