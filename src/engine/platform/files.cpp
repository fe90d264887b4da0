#include "engine/platform/files.h"

#include <filesystem>

namespace zv {

namespace fs = std::filesystem;

std::string fileProblem(const std::string& path, std::string_view loaderSays) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return "not found";
    if (fs::is_directory(status)) return "it is a folder";
    if (fs::file_size(path, error) == 0 && !error) return "the file is empty";
    return std::string{loaderSays};
}

std::string printable(std::string_view text, std::size_t longest) {
    std::string shown{text.substr(0, longest)};
    for (char& letter : shown) {
        if (letter < ' ' || letter > '~') letter = '?';
    }
    return text.size() > longest ? shown + "..." : shown;
}

}  // namespace zv
