/*
 * Copies a picture into the user's pictures folder, which is looked up in user-dirs.dirs, with
 * Pictures in the home folder as the fallback when that file is absent or has no such entry.
 */
#include "hosts/desktop/share_sheet.h"

#include <cstdlib>
#include <fstream>

#include <fmt/chrono.h>

#include "engine/core/log.h"
#include "hosts/desktop/user_folders.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

fs::path environmentPath(const char* name, const fs::path& otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? value : otherwise;
}

/// Its name depends on the user's language; the desktop notes it as XDG_PICTURES_DIR="$HOME/…".
fs::path picturesFolder() {
    const std::string key = "XDG_PICTURES_DIR=\"";
    const std::string inHome = "$HOME/";
    const fs::path home = environmentPath("HOME", ".");

    std::ifstream folders{xdgFolder("XDG_CONFIG_HOME", home / ".config") / "user-dirs.dirs"};
    for (std::string line; std::getline(folders, line);) {
        if (!line.starts_with(key)) continue;
        // From XDG_PICTURES_DIR="$HOME/Bilder" this cuts $HOME/Bilder, and the next line gives
        // Bilder inside home. An absolute folder such as /data/pics replaces home altogether, as
        // joining paths does with an absolute right side.
        const std::string folder = line.substr(key.size(), line.rfind('"') - key.size());
        return home / (folder.starts_with(inHome) ? folder.substr(inHome.size()) : folder);
    }
    return home / "Pictures";
}

}  // namespace

std::optional<fs::path> keepInPictures(const fs::path& picture) try {
    const fs::path folder = picturesFolder();
    const std::string name =
        fmt::format("Zandorvy {:%Y-%m-%d %H.%M.%S}", fmt::localtime(std::time(nullptr)));
    fs::path copy = folder / (name + ".png");
    // A second picture within the same second gets (2), a third (3); copy_file would fail on a
    // name that is taken.
    for (int n = 2; fs::exists(copy); ++n) copy = folder / fmt::format("{} ({}).png", name, n);

    fs::create_directories(folder);
    fs::copy_file(picture, copy);
    return copy;
} catch (const fs::filesystem_error& problem) {
    logError("cannot keep the picture: {}", problem.what());
    return std::nullopt;
}

}  // namespace zv
