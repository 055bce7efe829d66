#pragma once

#include <vector>

#include "platform/particles/particle_settings.h"

namespace platform {

/// A source of particles. An effect is an emitter with more of them on the objects below it; Play, Stop and Clear reach
/// them all. Its draws come from a generator of its own, never from the game's.
class ParticleEmitter final : public VisualEffect {
public:
    void Describe(Fields& fields) override;

    /// Starts from the beginning, bursts included; particles in flight go on.
    void Play(bool withChildren = true);
    /// Emits no more; particles in flight go on.
    void Stop(bool withChildren = true);
    /// Whether it, or an emitter below it, has been started and has more to emit.
    bool IsPlaying() const;
    /// Whether it is playing or anything of it is still to be seen.
    bool IsAlive() const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Advance() override;
    void AppendQuads(const EffectViewer& viewer, std::vector<EffectQuad>& quads) const override;
    EffectLight Light() const override;

    float rate = 0;    ///< Particles a second.
    float radius = 0;  ///< Of the ball in which they appear.
    /// Plays whenever it is enabled, unless an emitter above it does not.
    bool autoPlay = true;
    bool destroyWhenDone = false;
    /// Nearer to the main camera than this, it and the emitters below it shrink: a bullet's dust must show at 50 m, but
    /// not blind the player when it strikes his own cover.
    float fullSizeAt = 0;
    ParticleSettings settings;

private:
    struct Particle {
        Vec3 position, velocity, heading;
        Color tint;
        float age, life, size, scale, angle, spin, rank;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start();
    void Step(float seconds);
    void Emit(float age);
    void Move(Particle& particle, float seconds) const;
    float Scale() const;

    std::vector<Particle> _particles;
    Random _random;
    /// Seconds since it started: an endless emitter may run for days, past what a float can still count in frames.
    double _time = 0;
    float _owed = 0;
    bool _isEmitting = false, _hasBurst = false, _hasPlayed = false, _isFresh = false;
};

}  // namespace platform
