/*
 * Reads and writes whole files, cuts text into pieces, runs other programs and owns temporary
 * folders. A list file goes through readFile and split before readLines drops its comments.
 * Failures are reported through fail, except when a Scratch removes its folder.
 */
#include "system.h"

#include <glib.h>

#include <fstream>
#include <sstream>

namespace zv::bake {

std::string readFile(const Path& path) {
    const std::ifstream file{path, std::ios::binary};
    if (!file) fail("cannot read {}", path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const Path& path, std::string_view bytes) {
    std::ofstream file{path, std::ios::binary};
    // The flush brings out write errors while they can still be reported; in the destructor they
    // would pass unnoticed.
    if (!(file << bytes << std::flush)) fail("cannot write {}", path.string());
}

Words readLines(const Path& path) {
    Words lines = split(readFile(path), "\n");
    // split has already trimmed the spaces, so an indented '#' counts too.
    std::erase_if(lines, [](const std::string& line) { return line.starts_with('#'); });
    return lines;
}

Words split(std::string_view text, std::string_view separator) {
    Words pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        // No separator follows the last piece: for "ab" cut at "\n", 2 + 1 is held to the 2 that
        // are left. The separator must not be empty, or nothing is removed and the loop never
        // ends.
        text.remove_prefix(std::min(piece.size() + separator.size(), text.size()));
        if (const auto first = piece.find_first_not_of(' '); first != std::string_view::npos) {
            pieces.emplace_back(piece.substr(first, piece.find_last_not_of(' ') + 1 - first));
        }
    }
    return pieces;
}

std::string run(const Words& command) {
    // The argument array needs writable characters, which the caller's const words cannot give.
    Words words = command;
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    g_autofree char* output = nullptr;
    g_autofree char* complaints = nullptr;
    g_autoptr(GError) error = nullptr;
    int status = 0;
    if (!g_spawn_sync(nullptr, arguments.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr,
                      &output, &complaints, &status, &error)) {
        fail("{}", error->message);
    }
    if (status != 0) fail("{} failed: {}", command.front(), complaints);
    return output;
}

Scratch::Scratch() {
    g_autofree char* folder = g_dir_make_tmp("zandorvy-bake-XXXXXX", nullptr);
    if (!folder) fail("cannot make a temporary folder");
    folder_ = folder;
}

Scratch::~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

}  // namespace zv::bake
