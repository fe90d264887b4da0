// Ownership of what a C library hands out.
#pragma once

#include <memory>

namespace zv {

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

/// For example `Handle<SDL_Surface, SDL_FreeSurface>`.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

}  // namespace zv
