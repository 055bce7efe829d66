#pragma once

#include <memory>

#include "platform/core/maths.h"

namespace platform {

class Node;
class Texture;
class ViewTarget;

/// What a camera draws into for the interface to show. Authored as its size in canvas units, `[900, 1200]`; its pixels
/// follow the size of the window. Colours are premultiplied by alpha and v = 0 is the bottom.
class RenderTexture {
public:
    explicit RenderTexture(Vec2 size);
    ~RenderTexture();

    Vec2 Size() const { return _size; }
    /// Null until a camera has drawn into it.
    const Texture* Picture() const { return _picture.get(); }
    /// Keeps the picture and gives up the memory that drawing it takes.
    void Rest();

private:
    friend class Graphics;
    Vec2 _size;
    std::unique_ptr<ViewTarget> _target;
    std::shared_ptr<Texture> _picture;
};

void Read(const Node& node, std::shared_ptr<RenderTexture>& texture);

}  // namespace platform
