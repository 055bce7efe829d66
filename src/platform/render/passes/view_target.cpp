#include "platform/render/passes/view_target.h"

namespace platform {

ViewTarget::ViewTarget(glm::ivec2 size)
    : samples(size),
      picture(std::make_shared<Texture>(size, TextureFormat::Rgba), nullptr),
      pictureWithDepth(picture.Colors(), std::make_shared<Texture>(size, TextureFormat::Depth)) {}

ViewTarget& ViewTarget::Sized(std::unique_ptr<ViewTarget>& target, glm::ivec2 size) {
    size = glm::max(size, 1);
    if (target && target->picture.Size() == size) return *target;
    Shadows shadows = target ? std::move(target->shadows) : Shadows();
    target.reset();
    target = std::make_unique<ViewTarget>(size);
    target->shadows = std::move(shadows);
    return *target;
}

const RenderTarget& ViewTarget::Solids() {
    if (samples.Colors()) return samples;
    if (!_resolved) {
        _resolved.emplace(std::make_shared<Texture>(samples.Size(), TextureFormat::Rgba),
                          std::make_shared<Texture>(samples.Size(), TextureFormat::Depth));
    }
    samples.CopyTo(*_resolved);
    return *_resolved;
}

}  // namespace platform
