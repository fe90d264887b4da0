// What a particle system looks like, as its plist says. A key that is left out counts as 0, except
// that colours are white and opaque and a particle keeps its size and colour to the end.
#pragma once

#include <string>

#include "engine/core/geometry.h"

namespace zv {

/// Each particle draws its own value, up to `variance` on either side of `mean`.
template <class T>
struct Varied {
    T mean{};
    T variance{};
};

struct ParticleRecipe {
    std::string picture;
    int maxParticles = 0;
    float duration = 0;      ///< Of the emitting; negative for no end.
    float emissionRate = 0;  ///< A second. By default, what keeps `maxParticles` alive.
    Vec2 gravity;
    Varied<Vec2> birthPlace;
    Varied<float> life;
    Varied<float> angle;  ///< Degrees, counter-clockwise from the x axis.
    Varied<float> speed;
    Varied<float> startSize, endSize;
    Varied<float> startSpin, endSpin;
    Rgba startColor, endColor;

    /// A file that cannot be used is reported, and gives a recipe for nothing.
    static ParticleRecipe load(const std::string& plist);
};

}  // namespace zv
