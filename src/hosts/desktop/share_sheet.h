// Sharing, on a desktop: the picture is kept where the family keeps its pictures.
#pragma once

#include <filesystem>
#include <optional>

namespace zv {

/// Copies it into the user's pictures folder under a dated name, and gives that path; or logs why
/// it could not.
std::optional<std::filesystem::path> keepInPictures(const std::filesystem::path& picture);

}  // namespace zv
