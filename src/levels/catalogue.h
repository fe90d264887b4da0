// Every screen of the game by name, and which of them the map opens.
#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "shell/zandorvy.h"

namespace zv {

struct ScreenEntry {
    std::string_view name;
    const std::type_info* type;
    ScenePtr (*scene)();
    int level;  ///< 0 for the shell's screens.
};

/// In the order in which a child meets them.
std::span<const ScreenEntry> allScreens();

LevelTable levelTable();

}  // namespace zv
