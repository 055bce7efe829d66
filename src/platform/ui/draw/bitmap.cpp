/*
 * Makes and reworks pictures on the CPU, pixel by pixel. Each operation leaves its source as it
 * was and returns a new bitmap, so that they can be chained, and an empty bitmap stands for a
 * failed load or a picture with nothing to see. Blending and averaging rely on premultiplied
 * alpha, which is why the SVG loader multiplies its colours first.
 */
#include "platform/ui/draw/bitmap.h"

#include <SDL_image.h>

namespace platform {

Bitmap Bitmap::FromSvg(std::string_view svg, glm::ivec2 size) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    // A height of 0 leaves it to SDL_image to keep the proportions. The surface may come out
    // shorter than asked, and then the bitmap is shorter too.
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(source, size.x, 0);
    SDL_RWclose(source);
    if (!surface) return {};
    Bitmap bitmap(glm::min(size, glm::ivec2(surface->w, surface->h)));
    for (int y = 0; y < bitmap.size.y; ++y) {
        const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < bitmap.size.x; ++x, in += 4) {
            // A red of 200 at alpha 128 becomes 200 * 128 / 255 = 100.
            bitmap.At(x, y) = glm::u8vec4(in[0] * in[3] / 255, in[1] * in[3] / 255, in[2] * in[3] / 255, in[3]);
        }
    }
    SDL_FreeSurface(surface);
    return bitmap;
}

bool Bitmap::IsOpaque() const {
    constexpr int NearlyOpaque = 250;
    // The last row of a drawing is often only partly covered.
    return std::all_of(pixels.begin(), pixels.end() - (size.y > 1 ? size.x : 0),
                       [](glm::u8vec4 pixel) { return pixel.a >= NearlyOpaque; });
}

Bitmap Bitmap::Trimmed() const {
    // Starting beyond both ends lets the first visible pixel set both corners, and leaves `high`
    // at -1 if there is none.
    glm::ivec2 low = size, high(-1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    if (high.x < 0) return {};
    Bitmap result(high - low + 1);
    for (int y = 0; y < result.size.y; ++y) std::copy_n(&At(low.x, low.y + y), result.size.x, &result.At(0, y));
    return result;
}

Bitmap Bitmap::Resized(glm::ivec2 newSize) const {
    if (pixels.empty()) return {};
    Bitmap result(newSize);
    const glm::vec2 step = glm::vec2(size) / glm::vec2(newSize);
    // At least half a source pixel: shrinking 4 to 2 takes the mean of two whole pixels, while
    // enlarging 2 to 4 blends neighbours, the second new pixel taking 0.75 of one and 0.25 of the
    // other.
    const glm::vec2 reach = glm::max(step, 1.0f) * 0.5f;
    for (int y = 0; y < newSize.y; ++y) {
        for (int x = 0; x < newSize.x; ++x) {
            const glm::vec2 middle = (glm::vec2(x, y) + 0.5f) * step;
            const glm::vec2 from = glm::max(middle - reach, 0.0f), to = glm::min(middle + reach, glm::vec2(size));
            glm::vec4 sum(0);
            for (glm::vec2 at = glm::floor(from); at.y < to.y; ++at.y) {
                for (at.x = std::floor(from.x); at.x < to.x; ++at.x) {
                    const glm::vec2 share = glm::min(at + 1.0f, to) - glm::max(at, from);
                    sum += glm::vec4(At(static_cast<int>(at.x), static_cast<int>(at.y))) * (share.x * share.y);
                }
            }
            // Divided by the window as cut at the border, so that the outer pixels do not darken.
            result.At(x, y) = glm::u8vec4(sum / ((to.x - from.x) * (to.y - from.y)) + 0.49f);
        }
    }
    return result;
}

Bitmap Bitmap::Turned(float degrees) const {
    const glm::vec2 across(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))), down(-across.y, across.x);
    const glm::vec2 extent(size);
    // Room for the turned corners and a clear margin: 100 by 20 turned by 30 degrees spans 96.6 by
    // 67.3 and gets 99 by 70.
    Bitmap result(glm::ceil(glm::abs(across) * extent.x + glm::abs(down) * extent.y) + 2.0F);
    const auto pixel = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < size.x && y < size.y ? glm::vec4(At(x, y)) : glm::vec4(0);
    };
    for (int y = 0; y < result.size.y; ++y) {
        for (int x = 0; x < result.size.x; ++x) {
            // Each new pixel is traced back to a point in the source and blended from the four
            // pixels round it, so the result has no holes.
            const glm::vec2 offset = glm::vec2(x, y) - glm::vec2(result.size - 1) / 2.0F;
            const glm::vec2 from = (extent - 1.0F) / 2.0F + across * offset.x + down * offset.y;
            const glm::ivec2 at = glm::floor(from);
            const glm::vec2 share = from - glm::vec2(at);
            result.At(x, y) = glm::mix(glm::mix(pixel(at.x, at.y), pixel(at.x + 1, at.y), share.x),
                                       glm::mix(pixel(at.x, at.y + 1), pixel(at.x + 1, at.y + 1), share.x), share.y);
        }
    }
    return result;
}

Bitmap Bitmap::Outlined(int width, glm::u8vec3 color) const {
    Bitmap result(size + 2 * width);
    for (int dy = -width; dy <= width; ++dy) {
        for (int dx = -width; dx <= width; ++dx) {
            // A disc with a soft rim: with a width of 2, the offset (2, 1) gives 2.5 - 2.236 =
            // 0.264, a strength of 67, and (2, 2) gives none.
            const float inside = static_cast<float>(width) + 0.5f - glm::length(glm::vec2(dx, dy));
            const int strength = static_cast<int>(std::clamp(inside, 0.0f, 1.0f) * 256);
            for (int y = 0; y < size.y && strength > 0; ++y) {
                for (int x = 0; x < size.x; ++x) {
                    auto& alpha = result.At(x + width + dx, y + width + dy).a;
                    // The largest value wins, so that overlapping stamps of the shape do not add
                    // up.
                    alpha = std::max(alpha, static_cast<std::uint8_t>(At(x, y).a * strength / 256));
                }
            }
        }
    }
    for (auto& pixel : result.pixels) pixel = glm::u8vec4(glm::ivec3(color) * int{pixel.a} / 255, pixel.a);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            auto& under = result.At(x + width, y + width);
            // The picture goes over its edge: alpha 255 hides the edge, alpha 0 leaves it as it
            // is.
            under = glm::u8vec4(glm::ivec4(At(x, y)) + glm::ivec4(under) * (255 - At(x, y).a) / 255);
        }
    }
    return result;
}

}  // namespace platform
