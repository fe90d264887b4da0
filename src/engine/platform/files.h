// Where assets are read from and the game's own files are written to.
#pragma once

#include <string>
#include <string_view>

namespace zv {

std::string assetPath(std::string_view name);
std::string writablePath(std::string_view name);

/// Throws `std::runtime_error` if the asset cannot be read.
std::string readAsset(std::string_view name);

/// Logs a missing or damaged asset, once however often it is asked for.
void reportBadAsset(const std::string& name, std::string_view reason);

}  // namespace zv
