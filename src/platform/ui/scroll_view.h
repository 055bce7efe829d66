#pragma once

#include "platform/core/signal.h"
#include "platform/ui/element.h"

namespace platform {

/// Shows the part of its content that lies in its rectangle. Dragged, flung or wheeled, in real time.
class ScrollView final : public Touchable {
public:
    void Describe(Fields& fields) override;
    void Arrange() override;
    void Affect(Appearance& appearance) const override;
    bool TakesDrag(Vec2 direction) const override;
    /// A tap that stops a fast list must not buy what happens to pass under the finger.
    bool InterceptsPress() const override;
    void OnPress() override { StopMovement(); }
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override { _isDragged = false; }
    bool OnWheel(float notches) override;

    /// 0 shows the left or bottom end and 1 the right or top end. Setting it stops any movement.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    void StopMovement() { _velocity = Vec2(0); }

    /// A child of this object.
    Ref<Rect> content;
    bool horizontal = false, vertical = true;

private:
    void LateUpdate() override;
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    /// The local positions that the content may rest at.
    Bounds Range() const;
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);

    Vec2 _velocity{0}, _dragged{0};
    Vec2 _lastSpare{0};
    bool _isDragged = false;
};

}  // namespace platform
