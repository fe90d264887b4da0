// The fifteen questions of the maths board: what each asks, and who stands where to show it.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"

namespace zv {

struct MathsQuestion {
    enum class Kind { Count, Sum, Difference };

    struct Character {
        const char* skeleton;
        const char* voice;  ///< What the names of its tap sounds begin with.
        int tapSounds;
    };

    struct Place {
        Vec2 at;
        std::optional<Vec2> from{};  ///< Off the canvas. Without it the object pops up in place.
    };

    Kind kind;
    int first = 0;  ///< The operands; a count has none.
    int second = 0;
    int answer;
    Character character;
    float scale;
    std::vector<Place> objects;  ///< Those of the first operand come first.
    Vec2 groupOperator{};        ///< Between the two operands' objects.
    int rowOperatorSize = 160;
    float pictureY = 485;  ///< Of an operand that is a picture.
};

inline constexpr int kMathsQuestions = 15;

/// `number` counts from 1.
const MathsQuestion& mathsQuestion(int number);

}  // namespace zv
