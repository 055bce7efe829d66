#include "platform/render/passes/view_target.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <vector>

#include "platform/core/heap_reserve.h"
#include "platform/render/gpu/kept_fences.h"

namespace platform {
namespace {

/// A driver may keep a deleted buffer for as long as it is in its own record of where it draws, and so hold the old
/// and the new at once. Clearing something else and waiting for that lets the old one go.
void LetDriverForgetBuffers() {
    const RenderTarget elsewhere(std::make_shared<Texture>(glm::ivec2(1), TextureFormat::Rgba), nullptr);
    elsewhere.Bind();
    glClear(GL_COLOR_BUFFER_BIT);
    KeptFences::Finish();
}

/// A draw clears the samples and finishes them into its own picture, so what they hold never outlives it: every target
/// draws into the lower left corner of one buffer that covers them all. A fight's picture, a page's stage and a
/// photograph of a model each held up to 19 MB of their own. The buffer only grows, until no target is left: a
/// photograph larger than the world's picture makes it a little larger once, where each photograph used to make a
/// buffer anew.
class SharedSamples {
public:
    static SharedSamples& Get() {
        static SharedSamples shared;
        return shared;
    }

    void Add(glm::ivec2 size) { _sizes.push_back(size); }

    void Remove(glm::ivec2 size) {
        _sizes.erase(std::ranges::find(_sizes, size));
        if (_sizes.empty()) _buffer.reset();
    }

    const RenderTarget& For(glm::ivec2 size) {
        if (_buffer && glm::all(glm::lessThanEqual(size, _buffer->Size()))) return *_buffer;
        glm::ivec2 needed = _buffer ? _buffer->Size() : glm::ivec2(1);
        for (const glm::ivec2 other : _sizes) needed = glm::max(needed, other);
        if (_buffer) {
            _buffer.reset();
            LetDriverForgetBuffers();
            // Else the old one's memory stays in the heap until memory runs short, beside the new one.
            HeapReserve::GiveBack();
        }
        return _buffer.emplace(needed);
    }

private:
    std::vector<glm::ivec2> _sizes;
    std::optional<RenderTarget> _buffer;
};

}  // namespace

ViewTarget::ViewTarget(glm::ivec2 size)
    : picture(std::make_shared<Texture>(size, TextureFormat::Rgba), nullptr),
      pictureWithDepth(picture.Colors(), std::make_shared<Texture>(size, TextureFormat::Depth)) {
    SharedSamples::Get().Add(size);
}

ViewTarget::~ViewTarget() {
    SharedSamples::Get().Remove(Size());
}

ViewTarget& ViewTarget::Sized(std::unique_ptr<ViewTarget>& target, glm::ivec2 size) {
    size = glm::max(size, 1);
    if (target && target->Size() == size) return *target;
    Shadows shadows = target ? std::move(target->shadows) : Shadows();
    target.reset();
    target = std::make_unique<ViewTarget>(size);
    target->shadows = std::move(shadows);
    return *target;
}

void ViewTarget::BindAndClearSamples(Vec4 color) {
    const RenderTarget& samples = SharedSamples::Get().For(Size());
    samples.Bind(Size());
    // All of it: a software rasteriser clears a corner by drawing over it, which took 4 % more of a fight's processor
    // time than clearing the whole did.
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void ViewTarget::ResolveSamples() {
    SharedSamples::Get().For(Size()).CopyCornerTo(pictureWithDepth);
}

const RenderTarget& ViewTarget::Solids() {
    const RenderTarget& samples = SharedSamples::Get().For(Size());
    if (samples.Colors()) return samples;
    if (!_resolved) {
        _resolved.emplace(std::make_shared<Texture>(Size(), TextureFormat::Rgba),
                          std::make_shared<Texture>(Size(), TextureFormat::Depth));
    }
    samples.CopyCornerTo(*_resolved);
    return *_resolved;
}

}  // namespace platform
