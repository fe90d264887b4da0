/*
 * Finds folders by the XDG variables and makes the game's data folder level by level, logging a
 * failure but still giving a path.
 */
#include "hosts/desktop/user_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>

#include "engine/core/log.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

/// Each folder that is missing is made the user's alone, as the XDG rules ask.
std::error_code makeFolders(const fs::path& folder) {
    fs::path made;
    for (const fs::path& part : folder) {
        made /= part;
        // A level that exists is passed over and keeps its permissions; 0700 goes only to those
        // made here.
        if (mkdir(made.c_str(), 0700) != 0 && errno != EEXIST) {
            return {errno, std::generic_category()};
        }
    }
    // EEXIST comes for a plain file too, so the whole path is looked at once more.
    return fs::is_directory(folder) ? std::error_code{}
                                    : std::make_error_code(std::errc::not_a_directory);
}

}  // namespace

fs::path xdgFolder(const char* variable, const fs::path& otherwise) {
    const char* value = std::getenv(variable);
    return value && fs::path{value}.is_absolute() ? value : otherwise;
}

std::string dataFolder() {
    const char* home = std::getenv("HOME");
    // Without HOME the fallback is the relative .local/share, which the next test refuses, since
    // it would be resolved against the working directory.
    const fs::path data = xdgFolder("XDG_DATA_HOME", fs::path{home ? home : ""} / ".local/share");
    if (!data.is_absolute()) {
        logWarning("there is no folder for the game's data: neither XDG_DATA_HOME nor HOME is set");
        return "/nonexistent";
    }

    const fs::path folder = data / "zandorvy";
    if (const std::error_code problem = makeFolders(folder)) {
        logWarning("there is no folder for the game's data: cannot make {}: {}", folder.string(),
                   problem.message());
    }
    return folder;
}

}  // namespace zv
