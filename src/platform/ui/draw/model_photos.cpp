#include "platform/ui/draw/model_photos.h"

#include <GLES3/gl3.h>

#include "platform/core/time.h"
#include "platform/render/gpu/texture.h"
#include "platform/render/graphics.h"

namespace platform {
namespace {

constexpr glm::u8vec3 EdgeColor{0x22, 0x25, 0x1C};
constexpr int SmallestShot = 128, LargestShot = 1024;
/// A recipe's framing leaves a margin round the model, which is trimmed off.
constexpr float Oversize = 1.15F;
/// Something long, such as a rifle, is tilted to fill a room that is not wide. These two are width over height.
constexpr float LongShape = 2.2F, WideRoom = 1.7F;
constexpr float TiltInSquare = 36, SteepestTilt = 42;
constexpr float PixelsPerEdgePixel = 90;

/// A page full of new pictures gets one a frame while it fades in, instead of stalling for all of them.
class PhotoQueue final : public Module {
public:
    bool MayTake(const Sprite::Source& source, int side) {
        if (_taken.contains({&source, side})) return true;
        if (std::exchange(_lastFrame, Time::Frame()) == Time::Frame() && Use<Graphics>().IsDrawing()) return false;
        _taken.emplace(&source, side);
        return true;
    }

    const AtlasRegion nothingYet;

private:
    std::set<std::pair<const Sprite::Source*, int>> _taken;
    std::int64_t _lastFrame = -1;
};

Bitmap ReadBack(const Texture& texture) {
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    Bitmap bitmap(texture.Size());
    glReadPixels(0, 0, bitmap.size.x, bitmap.size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &reader);
    for (int y = 0; y < bitmap.size.y / 2; ++y) {
        std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + bitmap.size.x, &bitmap.At(0, bitmap.size.y - 1 - y));
    }
    return bitmap;
}

}  // namespace

const AtlasRegion& ModelPhoto(Atlas& atlas, const Sprite::Source& source, Vec2 room) {
    const glm::ivec2 pixels = glm::clamp(glm::round(room), 8.0F, 2048.0F);
    const Atlas::Key key{&source, static_cast<std::uint64_t>(pixels.x << 16 | pixels.y)};
    if (const AtlasRegion* known = atlas.Find(key)) return *known;

    const float longest = std::max(room.x, room.y);
    int side = SmallestShot;
    while (side < LargestShot && static_cast<float>(side) < longest * Oversize) side *= 2;
    if (!Use<PhotoQueue>().MayTake(source, side)) return Use<PhotoQueue>().nothingYet;
    Bitmap shot = ReadBack(Use<Graphics>().ModelPicture(source.model, glm::ivec2(side))).Trimmed();
    if (shot.pixels.empty()) return atlas.Add(key, shot);
    const bool isLong = static_cast<float>(shot.size.x) > static_cast<float>(shot.size.y) * LongShape;
    if (isLong && room.x < room.y * WideRoom)
        shot = shot.Turned(std::min(TiltInSquare * room.y / room.x, SteepestTilt)).Trimmed();
    const int edge = Clamp(RoundToInt(longest / PixelsPerEdgePixel + 0.5F), 1, 3);
    const Vec2 fit = Vec2(pixels - 2 * edge) / Vec2(shot.size);
    const glm::ivec2 size = glm::max(glm::round(Vec2(shot.size) * std::min(fit.x, fit.y)), 1.0F);
    return atlas.Add(key, shot.Resized(size).Outlined(edge, EdgeColor));
}

}  // namespace platform
