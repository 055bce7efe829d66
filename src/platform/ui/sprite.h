#pragma once

#include <functional>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/draw/bitmap.h"
#include "platform/ui/geometry.h"

namespace platform {

/// A picture by name: "icons/star" is content/sprites/icons/star.svg, "model:weapons/x" is a photograph of that model
/// recipe, and the files of content/sprite_names/ give further names. A default-made one is no picture.
class Sprite {
public:
    struct Source {
        std::string path;
        /// One of these two is set.
        std::string svg, model;
        /// For a model, the size is known only once it has been drawn.
        Vec2 size{1};
        /// With a border it is stretched in nine slices; without, it keeps its proportions.
        std::optional<Margins> border;
        /// Caps its detail, for a soft picture that is shown very large.
        float maxPixelsPerUnit = std::numeric_limits<float>::max();
        /// For an intricate drawing, its picture at `StandInScale`, begun on another thread as soon as it is read: the
        /// first frame that shows it large takes this rather than drawing it.
        std::shared_future<Bitmap> standIn;
    };

    Sprite() = default;
    /// No picture when there is none of that name.
    static Sprite Find(std::string_view path);

    explicit operator bool() const { return _source != nullptr; }
    const Source* operator->() const { return _source; }
    const Source& operator*() const { return *_source; }
    bool operator==(const Sprite&) const = default;

private:
    const Source* _source = nullptr;
};

/// At most this many pixels a unit a frame can wait for a picture to be drawn: until a larger one is made on another
/// thread, one at this scale stands in.
float StandInScale(const Sprite::Source& source);
/// How many pixels wide its picture is at that scale.
int WidthAt(const Sprite::Source& source, float pixelsPerUnit);
/// Draws its picture that wide, in its own proportions, on any thread; at `StandInScale` it gives `standIn`.
std::function<Bitmap()> Drawing(const Sprite::Source& source, int width);

/// Fails for a name without a picture; null and "" are no picture.
void Read(const Node& node, Sprite& sprite);

}  // namespace platform
