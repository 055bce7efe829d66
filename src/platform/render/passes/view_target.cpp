#include "platform/render/passes/view_target.h"

#include <map>

namespace platform {
namespace {

/// A draw clears the samples and finishes them into its own picture, so what they hold never outlives it: targets of
/// one size share them. A fight's picture and a page's stage of the same size would hold 19 MB twice.
std::shared_ptr<RenderTarget> SharedSamples(glm::ivec2 size) {
    static std::map<std::pair<int, int>, std::weak_ptr<RenderTarget>> shared;
    std::erase_if(shared, [](const auto& entry) { return entry.second.expired(); });
    std::weak_ptr<RenderTarget>& known = shared[{size.x, size.y}];
    if (std::shared_ptr<RenderTarget> samples = known.lock()) return samples;
    auto samples = std::make_shared<RenderTarget>(size);
    known = samples;
    return samples;
}

}  // namespace

ViewTarget::ViewTarget(glm::ivec2 size)
    : samples(SharedSamples(size)),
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
    if (samples->Colors()) return *samples;
    if (!_resolved) {
        _resolved.emplace(std::make_shared<Texture>(samples->Size(), TextureFormat::Rgba),
                          std::make_shared<Texture>(samples->Size(), TextureFormat::Depth));
    }
    samples->CopyTo(*_resolved);
    return *_resolved;
}

}  // namespace platform
