// A still picture of the girl at the basin. There is nothing to do in it, and no level leads here.
#pragma once

#include "shell/screen.h"

namespace zv {

class View6_Hand_Wash final : public ScreenOf<View6_Hand_Wash> {
public:
    View6_Hand_Wash();
};

}  // namespace zv
