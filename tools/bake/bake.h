// Turns the sources in assets/ into the files that the game loads. Each kind of source has a
// planner, which reads it and says what jobs it makes; only jobs whose input has changed are run.
#pragma once

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/core.h>

namespace zv::bake {

using Path = std::filesystem::path;

struct Job {
    Path source;
    std::vector<std::string> outputs;
    std::string input;  ///< All that the outputs depend on.
    std::function<void(const Path& folder)> make;
};

using Jobs = std::vector<Job>;

class Sheets;

Jobs planPictures(Sheets& sheets, const Path& sheet);
Jobs planSkeleton(Sheets& sheets, const Path& skeleton, const Path& sources);
Jobs planVoice(const Path& table);
Jobs planSounds(const Path& table);
Jobs planParticles(const Path& plist);
Jobs planFonts(const Path& table);

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error{fmt::format(format, std::forward<Args>(args)...)};
}

}  // namespace zv::bake
