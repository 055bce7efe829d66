#include "platform/ui/draw/model_photos.h"

#include <cstring>

#include "platform/render/graphics.h"

namespace platform {
namespace {

constexpr glm::u8vec3 EdgeColor{0x22, 0x25, 0x1C};
/// Never a power of two, for which a software rasteriser would compile more code.
constexpr int ShotStep = 48, SmallestShot = 2 * ShotStep, LargestShot = 15 * ShotStep;
/// A recipe's framing leaves a margin round the model, which is trimmed off.
constexpr float Oversize = 1.3F;
/// Something long, such as a rifle, is tilted to fill a room that is not wide. These two are width over height.
constexpr float LongShape = 2.2F, WideRoom = 1.7F;
constexpr float TiltInSquare = 36, SteepestTilt = 42;
constexpr float PixelsPerEdgePixel = 90;

Bitmap Develop(const std::vector<std::uint8_t>& negative, int side, glm::ivec2 pixels) {
    Bitmap shot{glm::ivec2(side)};
    const std::size_t row = sizeof(glm::u8vec4) * side;
    for (int y = 0; y < side; ++y) std::memcpy(&shot.At(0, side - 1 - y).r, &negative[row * y], row);
    shot = shot.Trimmed();
    if (shot.pixels.empty()) return shot;

    const Vec2 room(pixels);
    const bool isLong = static_cast<float>(shot.size.x) > static_cast<float>(shot.size.y) * LongShape;
    if (isLong && room.x < room.y * WideRoom) {
        shot = shot.Turned(std::min(TiltInSquare * room.y / room.x, SteepestTilt)).Trimmed();
    }
    const int edge = Clamp(RoundToInt(std::max(room.x, room.y) / PixelsPerEdgePixel + 0.5F), 1, 3);
    const Vec2 fit = Vec2(pixels - 2 * edge) / Vec2(shot.size);
    const glm::ivec2 size = glm::max(glm::round(Vec2(shot.size) * std::min(fit.x, fit.y)), 1.0F);
    return shot.Resized(size).Outlined(edge, EdgeColor);
}

}  // namespace

const AtlasRegion& ModelPhoto(Darkroom& darkroom, const Sprite::Source& source, Vec2 room) {
    const glm::ivec2 pixels = glm::clamp(glm::round(room), 8.0F, 2048.0F);
    const Atlas::Key key{&source, static_cast<std::uint64_t>(pixels.x << 16 | pixels.y)};
    if (const AtlasRegion* known = darkroom.Find(key)) return *known;
    if (!darkroom.MayPhotograph()) return darkroom.StandIn(&source);

    const int steps = CeilToInt(std::max(room.x, room.y) * Oversize / ShotStep);
    // No wider than the screen: the multisampled buffer that every picture shares would grow for it, and stay grown.
    // The model's widest side still fills all but the framing's margin, more than a room on the screen can show.
    const int widest = std::max(Use<Graphics>().Size().x / ShotStep * ShotStep, SmallestShot);
    const int side = Clamp(steps * ShotStep, SmallestShot, std::min(LargestShot, widest));
    // A photograph holds up the frame in which it is taken: once made, it is kept.
    constexpr bool IsDear = true;
    return darkroom.MakeSoon(
        key,
        [negative = Use<Graphics>().ModelPicture(source.model, glm::ivec2(side)), side, pixels] {
            return Develop(negative, side, pixels);
        },
        IsDear);
}

}  // namespace platform
