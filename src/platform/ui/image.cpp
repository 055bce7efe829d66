/*
 * Paints images whole, partly filled or with a hole, by choosing rectangles and cuts for the
 * painter. A straight fill is a shortened rectangle or a single cut, a round one up to two wedges,
 * and each ends in PaintShape, which picks the texture, the sprite or a plain colour.
 * CutoutMaskImage paints four rectangles round its hole and its sprite within. Cuts pushed here
 * are popped again, so those of a caller such as Shine stay in force.
 */
#include "platform/ui/image.h"

#include "platform/render/gpu/texture.h"
#include "platform/render/render_texture.h"
#include "platform/ui/draw/sprite_painting.h"

namespace platform {

REGISTER_COMPONENT(Image);
REGISTER_COMPONENT(CutoutMaskImage);

void Image::Describe(Fields& fields) {
    fields.Add("sprite", sprite);
    fields.Add("color", color);
    fields.Add("fillAmount", fillAmount);
    fields.Add("fill", fill);
    fields.Add("blocks", blocks);
    fields.Add("stretch", stretch);
    fields.Add("additive", additive);
    fields.Add("silhouette", silhouette);
    fields.Add("borderScale", borderScale);
}

bool Image::Catches(Vec2 point) const {
    return blocks && GetRect().LocalBounds().Contains(point);
}

void Image::Paint(Painter& painter) const {
    const Bounds area = GetRect().LocalBounds();
    const float amount = Clamp01(fillAmount);
    if (color.a <= 0 || amount == 0 || !painter.Sees(area)) return;
    if (amount == 1) return PaintShape(painter, area);
    if (fill == FillDirection::Clockwise || fill == FillDirection::Anticlockwise) {
        return PaintSector(painter, area, amount);
    }
    const int axis = fill == FillDirection::Right || fill == FillDirection::Left ? 0 : 1;
    const bool rises = fill == FillDirection::Right || fill == FillDirection::Up;
    // Such a sprite covers only part of the area, so the fill is measured along the picture itself
    // and not along the empty room beside it.
    const bool keepsProportions = sprite && !sprite->border && !stretch && sprite->model.empty();
    Bounds filled = keepsProportions ? FitInside(area, sprite->size) : area;
    Vec2& end = rises ? filled.max : filled.min;
    // A quarter filled leftwards over 0 to 100 moves the left edge to 75.
    end[axis] = filled.At(Vec2(rises ? amount : 1 - amount))[axis];
    // A sliced sprite is shortened rather than cut, which keeps the end of a bar round.
    if (sprite && sprite->border.value_or(Margins()).Total()[axis] > 0) return PaintShape(painter, filled);
    Vec2 inwards(0);
    inwards[axis] = rises ? -1 : 1;
    // The shape is still painted over the full area, so the cut hides part of it without squeezing
    // the rest.
    painter.cuts.push_back({end, inwards});
    PaintShape(painter, area);
    painter.cuts.pop_back();
}

void Image::PaintSector(Painter& painter, const Bounds& area, float amount) const {
    const Vec2 mirror(fill == FillDirection::Clockwise ? 1 : -1, 1);
    // The direction of travel at that point of the turn, starting at the top: at 0 it points right
    // for a clockwise fill.
    const auto onwards = [&](float turns) {
        return Vec2(std::cos(turns * 2 * Pi), -std::sin(turns * 2 * Pi)) * mirror;
    };
    // Only up to half a turn is convex.
    for (const float from : {0.0F, 0.5F}) {
        if (amount <= from) return;
        // Cuts keep only what lies inside both. For 0.75 clockwise the first pass paints the right
        // half, and the second, from 0.5 to 0.75, the lower left quarter. The wedges share no more
        // than an edge, so a translucent image is not painted twice.
        painter.cuts.push_back({area.Center(), onwards(from)});
        painter.cuts.push_back({area.Center(), -onwards(std::min(amount, from + 0.5F))});
        PaintShape(painter, area);
        painter.cuts.resize(painter.cuts.size() - 2);
    }
}

void Image::PaintShape(Painter& painter, const Bounds& area) const {
    const Ink ink{color, additive, silhouette};
    if (texture) {
        // The top of the camera's picture lies at v = 1.
        const AtlasRegion picture{texture->Picture(), {0, 1}, {1, 0}};
        painter.Draw(picture, stretch ? area : FitInside(area, texture->Size()), ink);
    } else if (sprite) {
        PaintSprite(painter, sprite, area, ink, stretch, borderScale);
    } else {
        painter.Fill({painter.Snap(area.min), painter.Snap(area.max)}, ink);
    }
}

void CutoutMaskImage::Describe(Fields& fields) {
    Image::Describe(fields);
    fields.Add("hole", hole);
    fields.Add("holeMargin", holeMargin);
}

std::optional<Bounds> CutoutMaskImage::HoleBounds() const {
    if (!hole || !hole->GetObject().IsActive()) return std::nullopt;
    const auto corners = hole->WorldCorners();
    // Opposite corners, brought into this object's space. Sorting them below keeps the bounds
    // valid if the hole is mirrored.
    const Vec2 a(GetObject().InverseTransformPoint(corners[0])), b(GetObject().InverseTransformPoint(corners[2]));
    return Bounds{glm::min(a, b) - holeMargin, glm::max(a, b) + holeMargin};
}

bool CutoutMaskImage::Catches(Vec2 point) const {
    const std::optional<Bounds> open = HoleBounds();
    return Image::Catches(point) && !(open && open->Contains(point));
}

void CutoutMaskImage::Paint(Painter& painter) const {
    const Bounds area = GetRect().LocalBounds();
    const std::optional<Bounds> open = HoleBounds();
    if (color.a <= 0) return;
    if (!open || !open->Overlaps(area)) return painter.Fill(area, {color});
    // Snapped once and shared by the strips and the sprite, so that no seam opens between them.
    const Bounds gap{painter.Snap(open->min), painter.Snap(open->max)};
    // The strips below and above take the full width and the side ones only the height of the gap,
    // so a translucent veil does not overlap itself. A strip turned inside out by a hole beyond
    // the edge is skipped by Draw.
    painter.Fill({area.min, {area.max.x, gap.min.y}}, {color});
    painter.Fill({{area.min.x, gap.max.y}, area.max}, {color});
    painter.Fill({{area.min.x, gap.min.y}, {gap.min.x, gap.max.y}}, {color});
    painter.Fill({{gap.max.x, gap.min.y}, {area.max.x, gap.max.y}}, {color});
    if (sprite) PaintSprite(painter, sprite, gap, {color}, true, borderScale);
}

}  // namespace platform
