// Where assets are read from and the game's own files are written to.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zv {

/// The bake leaves it among the assets: a line for each file that it made, its size in bytes, one
/// blank and its name, which is all the rest of the line however many blanks it holds.
inline constexpr const char* kAssetList = "contents.txt";

/// Also among the assets: the clips that are spoken lines, one a line: its kind as the game's
/// own table names it, a tab and its file.
inline constexpr const char* kSpokenLineList = "spoken lines.txt";

struct ListedAsset {
    std::uintmax_t size;
    std::string name;
};

/// Nothing if the line is damaged.
inline std::optional<ListedAsset> parseListed(std::string_view line) {
    std::uintmax_t size = 0;
    const auto [blank, error] = std::from_chars(line.data(), line.data() + line.size(), size);
    const std::string_view name = line.substr(blank - line.data());
    if (error != std::errc{} || name.size() < 2 || name[0] != ' ') return std::nullopt;
    return ListedAsset{size, std::string{name.substr(1)}};
}

std::string assetPath(std::string_view name);
std::string writablePath(std::string_view name);

/// Throws `std::runtime_error` if the asset cannot be read, or is empty.
std::string readAsset(std::string_view name);

/// Logs a missing or damaged asset, once however often it is asked for.
void reportBadAsset(const std::string& name, std::string_view reason);

/// What keeps a file from being read at all: "not found", "it is a folder" or "the file is
/// empty". Otherwise `loaderSays`, which should say what the loader found wrong in it.
std::string fileProblem(const std::string& path, std::string_view loaderSays);

/// Text from a file, fit for a log line: a byte that is not printable becomes '?', and what is
/// longer than `longest` is cut.
std::string printable(std::string_view text, std::size_t longest = 40);

/// What is missing from a folder of baked assets by its list, in a few words that name the folder;
/// empty if nothing is. Only names and sizes are compared, so that it takes a millisecond or so.
/// A folder without a list is old or made by hand: it is only warned of, unless it is empty.
std::string assetFolderProblem(const std::string& folder);

}  // namespace zv
