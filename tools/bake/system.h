// Files, tables and other programs.
#pragma once

#include <string_view>

#include "bake.h"

namespace zv::bake {

using Words = std::vector<std::string>;

std::string readFile(const Path& path);
void writeFile(const Path& path, std::string_view bytes);

/// Without blank lines and those that start with '#'.
Words readLines(const Path& path);

/// The pieces between separators, without the blanks around them and without empty ones.
Words split(std::string_view text, std::string_view separator);

/// Runs a program, without a shell, and gives back what it printed. Fails if the program does.
std::string run(const Words& command);

/// A temporary folder that goes with the object.
class Scratch {
public:
    Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    ~Scratch();

    std::string operator/(const char* name) const { return folder_ / name; }

private:
    Path folder_;
};

}  // namespace zv::bake
