// A texture that can be drawn into.
//
// A GL context is lost without warning, and takes the texture with it. So a canvas keeps what it
// needs to paint itself again: a copy of its pixels at some moment, and the batches drawn since.
#pragma once

#include <functional>

#include "engine/render/renderer.h"

namespace zv {

class Canvas {
public:
    /// Clear at first.
    explicit Canvas(Pixels size);
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;
    ~Canvas();

    Pixels size() const { return size_; }

    /// All that `drawing` draws lands here.
    void paint(const std::function<void()>& drawing);
    void clear();
    Image read();

    const std::shared_ptr<Texture>& texture();

private:
    friend class Renderer;

    void prepare();
    void remember(const Batch& batch);
    void growInkedBox(const Batch& batch);

    Pixels size_;
    std::shared_ptr<Texture> texture_;
    unsigned framebuffer_ = 0;
    unsigned context_ = 0;

    Image copy_;
    std::vector<Batch> history_;
    std::size_t historyVertices_ = 0;
};

}  // namespace zv
