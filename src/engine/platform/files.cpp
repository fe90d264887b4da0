/*
 * Puts into words why an asset file or a whole asset folder cannot be used. The folder check
 * compares each name and size in the asset list with the disk and returns one sentence, or nothing
 * when all match. The check of a single file tries the plain causes before it falls back on the
 * loader's words.
 */
#include "engine/platform/files.h"

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/log.h"

namespace zv {
namespace {

namespace fs = std::filesystem;

/// A sentence that names a few of them is still short enough to read.
constexpr std::size_t kNamesTold = 3;

/// `"a"`, `"a" and "b"`, or `"a", "b", "c" and 4 more`.
std::string someOf(const std::vector<std::string>& names) {
    std::string told;
    const std::size_t shown = std::min(names.size(), kNamesTold);
    for (std::size_t i = 0; i < shown; ++i) {
        // Names left over bring their own "and" below, so the last name gets one only when all are
        // shown: three names end in `"b" and "c"`, four in `"c" and 1 more`.
        const bool isLast = i + 1 == shown && shown == names.size();
        told += fmt::format("{}\"{}\"", i == 0 ? "" : isLast ? " and " : ", ", names[i]);
    }
    if (shown < names.size()) told += fmt::format(" and {} more", names.size() - shown);
    return told;
}

}  // namespace

std::string fileProblem(const std::string& path, std::string_view loaderSays) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return "not found";
    if (fs::is_directory(status)) return "it is a folder";
    // The size is asked for last, as it means something only for a file that exists and is no
    // folder.
    if (fs::file_size(path, error) == 0 && !error) return "the file is empty";
    return std::string{loaderSays};
}

std::string printable(std::string_view text, std::size_t longest) {
    std::string shown{text.substr(0, longest)};
    for (char& letter : shown) {
        // This works whether `char` is signed or not: a byte from 0x80 up is either negative, and
        // so below the blank, or above '~'.
        if (letter < ' ' || letter > '~') letter = '?';
    }
    // The dots come on top of `longest`, so a cut text is three characters longer than it.
    return text.size() > longest ? shown + "..." : shown;
}

std::string assetFolderProblem(const std::string& folder) {
    const std::string shown = fs::path{folder}.lexically_normal();  // Without "bin/..".
    std::ifstream list{fs::path{folder} / kAssetList};
    if (!list) {
        std::error_code error;
        // `is_empty` gives false when it fails, so the error is tested as well: a folder that
        // cannot be read is reported as empty.
        if (fs::is_empty(folder, error) || error)
            return fmt::format("the folder {} is empty", shown);
        logWarning("{} has no {}, so its files are not checked", shown, kAssetList);
        return "";
    }

    std::size_t listed = 0;
    std::vector<std::string> wanting;
    for (std::string line; std::getline(list, line); ++listed) {
        const auto file = parseListed(line);
        if (!file) return fmt::format("the list of the files in {} is damaged", shown);
        std::error_code missing;
        // On failure `file_size` returns the largest value of its type, which a list could also
        // state, so `missing` is tested too.
        if (fs::file_size(fs::path{folder} / file->name, missing) != file->size || missing)
            wanting.push_back(file->name);
    }
    if (wanting.empty()) return "";
    return fmt::format("{} of the {} files in {} {} missing or damaged ({})", wanting.size(),
                       listed, shown, wanting.size() == 1 ? "is" : "are", someOf(wanting));
}

}  // namespace zv
