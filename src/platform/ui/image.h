#pragma once

#include "platform/ui/element.h"
#include "platform/ui/sprite.h"

namespace platform {

class RenderTexture;

/// An element with a colour: an image or a text.
class Graphic : public Element {
public:
    Color color;
};

/// The way in which an image grows with its fill amount. The round ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A sprite, what a camera sees, or with neither a plain rectangle, multiplied by its colour.
class Image : public Graphic {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;
    bool Catches(Vec2 point) const override;

    Sprite sprite;
    /// Shown in place of the sprite.
    std::shared_ptr<RenderTexture> texture;
    float fillAmount = 1;
    FillDirection fill = FillDirection::Right;
    /// Whether it keeps touches from what lies behind.
    bool blocks = false;
    /// Gives up the sprite's proportions.
    bool stretch = false;
    /// Adds light instead of covering.
    bool additive = false;
    /// Draws only the shape, in the plain colour.
    bool silhouette = false;
    float borderScale = 1;

private:
    void PaintShape(Painter& painter, const Bounds& area) const;
    void PaintSector(Painter& painter, const Bounds& area, float amount) const;
};

/// A veil over its rectangle with a hole where another rectangle lies. Its sprite shapes the hole.
class CutoutMaskImage final : public Image {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;
    /// If it blocks, then only outside the hole.
    bool Catches(Vec2 point) const override;

    /// May be any element of a screen canvas. While there is none, or it is inactive, the veil is whole.
    Ref<Rect> hole;
    float holeMargin = 0;

private:
    std::optional<Bounds> HoleBounds() const;
};

}  // namespace platform
