#pragma once

// Ornaments that run in real time and change only what is drawn, so they never get in the way of a tween.

#include "platform/ui/element.h"

namespace platform {

/// A gleam that sweeps over the image of its object.
class Shine final : public Element {
public:
    void Describe(Fields& fields) override;
    void Paint(Painter& painter) const override;

    void Play();
    void Stop() { _startedAt.reset(); }
    bool IsPlaying() const;

private:
    void OnCreate() override;

    float _duration = 0.7F;
    /// Between two sweeps.
    float _pause = 1.6F;
    float _strength = 0.42F;
    bool _loop = true, _playAtStart = false;
    std::optional<double> _startedAt;
};

class Spin final : public Element {
public:
    void Describe(Fields& fields) override;
    void Affect(Appearance& appearance) const override;

private:
    /// Degrees a second, clockwise.
    float _speed = 20;
};

/// Swells and sways back and forth.
class Pulse final : public Element {
public:
    void Describe(Fields& fields) override;
    void Affect(Appearance& appearance) const override;

private:
    float _scale = 1.06F;
    Vec2 _move{0};
    float _alpha = 1;
    float _period = 1.2F;
};

}  // namespace platform
