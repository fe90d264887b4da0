// The user's folders, found after the XDG rules.
#pragma once

#include <filesystem>
#include <string>

namespace zv {

/// The folder that an XDG variable names; `otherwise` when it is unset, empty or relative, which
/// the rules count as unset.
std::filesystem::path xdgFolder(const char* variable, const std::filesystem::path& otherwise);

/// Where the game keeps its own files, made if need be: zandorvy in XDG_DATA_HOME, or in
/// ~/.local/share. One that cannot be made is given all the same, with a warning, so that every
/// write that fails names it.
std::string dataFolder();

}  // namespace zv
