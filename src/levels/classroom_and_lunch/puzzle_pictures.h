// The ten pictures of the shape puzzle: where each piece belongs and where it waits.
#pragma once

#include <span>

#include "engine/core/geometry.h"

namespace zv {

inline constexpr int kPuzzlePictures = 10;

struct PuzzlePiece {
    Vec2 home;
    Vec2 start;
    int match;  ///< Its own number, or from 20 up that of a group whose members fit for each other.
};

/// Pictures count from 1, and so do the file names of their pieces.
std::span<const PuzzlePiece> puzzlePieces(int picture);

}  // namespace zv
