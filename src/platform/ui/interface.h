#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/module.h"
#include "platform/core/signal.h"
#include "platform/ui/element.h"

namespace platform {

class Button;
class Canvas;
class InterfaceRenderer;

/// An interface object as it appears in this frame.
struct Shown {
    Rect* rect;
    Appearance appearance;
};

/// Lays out the canvases, hands them the touches, and has them drawn. All but the last works with drawing off.
class Interface final : public Module {
public:
    Interface();
    ~Interface() override;
    void Run(Phase phase) override;

    void Add(Canvas& canvas);
    /// Lays out everything that shows, at once.
    void RebuildLayout();
    /// What is on the screen, from back to front. Valid until the end of the frame.
    std::vector<Shown> OnScreen() const;
    /// What is on one canvas, in the space of that canvas.
    static std::vector<Shown> OnCanvas(const Canvas& canvas);
    /// Those at the top of a tree, in the order of their creation.
    std::vector<Canvas*> ActiveCanvases() const;

    struct Hit {
        /// What stops a touch there; null if it goes through to the scene.
        Object* object = nullptr;
        /// What answers it; null if it is swallowed.
        Touchable* touchable = nullptr;
        /// Whether it lies in a group that is not interactable.
        bool isLocked = false;
    };
    Hit HitAt(Vec2 point) const { return HitAt(point, OnScreen()); }
    static Hit HitAt(Vec2 point, const std::vector<Shown>& onScreen);

    /// Raised before a button's own listeners.
    Signal<Button*> onAnyClick;
    /// The part of the screen that no notch or system bar covers.
    Bounds safeArea{{0, 0}, ScreenSize};

private:
    void HandlePointer();
    void Drag();
    void Release();
    bool IsStillOn(const Touchable& pressed) const;

    std::vector<Ref<Canvas>> _canvases;
    std::unique_ptr<InterfaceRenderer> _renderer;
    Ref<Touchable> _pressed, _dragged;
    /// Where the search for someone to take a drag starts; cleared once it is made.
    Ref<Object> _touched;
    Vec2 _pressedAt{0};
    /// Where the pressed one lay on the screen when it was pressed, if it was shown.
    std::optional<Affine> _pressedPlace;
};

}  // namespace platform
