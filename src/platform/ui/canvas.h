#pragma once

#include "platform/ui/element.h"

namespace platform {

enum class CanvasSpace {
    Screen,  ///< Covers the screen.
    World,   ///< A sheet in the scene, hidden by what stands before it. One unit is a metre at scale 1.
    Pinned,  ///< On the screen, in canvas units, at the point where the main camera sees its object.
};

/// The top of a tree of interface objects. Under another canvas it only sets the order.
class Canvas final : public Element {
public:
    void Describe(Fields& fields) override;
    void Affect(Appearance& appearance) const override;
    bool IsTop() const;

    CanvasSpace space = CanvasSpace::Screen;
    std::optional<int> order;
    /// For a world canvas.
    bool facesCamera = false;

private:
    void OnCreate() override;
};

/// Fades a whole tree and decides what becomes of its touches.
class CanvasGroup final : public Element {
public:
    void Describe(Fields& fields) override;
    void Affect(Appearance& appearance) const override;
    bool HidesAll() const override { return alpha <= 0 && !blocksTouches; }

    float alpha = 1;
    /// Without it, touches go through to what lies behind.
    bool blocksTouches = true;
    /// Without it, touches are swallowed and nothing answers them.
    bool interactable = true;
};

/// Cuts off what its object and its children draw outside its rectangle.
class Mask final : public Element {
public:
    void Affect(Appearance& appearance) const override;
};

}  // namespace platform
