/*
 * Simulates particles on the processor and hands them over as quads and one light. Advance drives
 * Step, which moves and drops the old particles before it emits the burst and the steady flow.
 * AppendQuads and Light only read what Step left behind. Play, Stop, IsPlaying and IsAlive also
 * reach the emitters below, while each emitter keeps its own clock, debt of particles and flags.
 * Particles live in world space, or in the object's space when `local` is set, and Emit and
 * AppendQuads must agree on which.
 */
#include "platform/particles/particle_emitter.h"

#include "platform/core/time.h"
#include "platform/render/camera.h"

namespace platform {
namespace {

// Counted for each emitter. At the limit Emit does nothing, and the particles it was asked for are
// lost, not postponed.
constexpr std::size_t MostParticles = 1000;
constexpr float PrewarmStep = 0.1F;
constexpr float LeastShrunk = 0.2F;
constexpr float WobbleRate = 2.1F;
/// A billboard is drawn this share of its size nearer than it is, so that it does not cut into the ground it rises
/// from.
constexpr float NearerBy = 0.45F;

// Draws the cosine instead of the angle, which spreads headings evenly over the cone rather than
// crowding them at its middle. The ends swap because cosine falls as the angle grows: 0 to 60
// degrees draws from 0.5 to 1.
Vec3 DirectionIn(ValueRange cone, Vec3 axis, Random& random) {
    const float along = random.Range(std::cos(cone.most * DegreesToRadians), std::cos(cone.least * DegreesToRadians));
    const float across = std::sqrt(std::max(1 - along * along, 0.0F));
    const float turn = random.Range(0.0F, 2 * Pi);
    return FromToRotation(WorldForward, axis) * Vec3(across * std::cos(turn), across * std::sin(turn), along);
}

// Both fades are shares of the life, and 0 turns one off without a division. With fadeIn 0.2 and
// fadeOut 0.5, a particle is at half strength at 0.1 and again at 0.75; where the two overlap they
// multiply.
float Fade(float share, const ParticleSettings& settings) {
    const float in = settings.fadeIn > 0 ? Clamp01(share / settings.fadeIn) : 1;
    return in * (settings.fadeOut > 0 ? Clamp01((1 - share) / settings.fadeOut) : 1);
}

}  // namespace

REGISTER_COMPONENT(ParticleEmitter);

void ParticleEmitter::Describe(Fields& fields) {
    fields.Add("rate", rate);
    fields.Add("radius", radius);
    fields.Add("autoPlay", autoPlay);
    fields.Add("destroyWhenDone", destroyWhenDone);
    fields.Add("fullSizeAt", fullSizeAt);
    // These fields join the same list, so they stand beside the emitter's own and must not share a
    // name with them.
    settings.Describe(fields);
}

void ParticleEmitter::OnCreate() {
    // Seeded by the object's id, so emitters with different ids do not all draw the same sequence.
    _random.Seed(GetObject().Id());
    const Object* parent = GetObject().Parent();
    const ParticleEmitter* above = parent ? parent->GetInParent<ParticleEmitter>() : nullptr;
    if (!above) return;
    // The nearest emitter above passes on its current values, so a setting travels down a chain
    // only if each emitter is created before those below it.
    autoPlay = autoPlay && above->autoPlay;
    if (fullSizeAt == 0) fullSizeAt = above->fullSizeAt;
}

void ParticleEmitter::OnEnable() {
    VisualEffect::OnEnable();
    if (autoPlay) Start();
}

void ParticleEmitter::OnDisable() {
    VisualEffect::OnDisable();
    // Disabling removes the particles at once, whereas Stop lets them live out their time.
    _particles.clear();
    _isEmitting = false;
}

void ParticleEmitter::Start() {
    // The clock starts below 0 by the delay, and Step emits nothing until it reaches 0.
    _time = -settings.delay;
    _owed = 0;
    _hasBurst = false;
    _isEmitting = _hasPlayed = _isFresh = true;
}

void ParticleEmitter::Play(bool withChildren) {
    if (!withChildren) return Start();
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>()) emitter->Start();
}

void ParticleEmitter::Stop(bool withChildren) {
    _isEmitting = false;
    if (!withChildren) return;
    for (ParticleEmitter* emitter : GetAllInChildren<ParticleEmitter>(true)) emitter->_isEmitting = false;
}

bool ParticleEmitter::IsPlaying() const {
    return std::ranges::any_of(GetAllInChildren<ParticleEmitter>(), &ParticleEmitter::_isEmitting);
}

bool ParticleEmitter::IsAlive() const {
    return std::ranges::any_of(GetAllInChildren<ParticleEmitter>(), [](const ParticleEmitter* emitter) {
        return emitter->_isEmitting || !emitter->_particles.empty();
    });
}

// Only the x scale counts, so objects are expected to be scaled evenly. With fullSizeAt 20, a
// camera 10 m away halves the size, and one at 2 m gives 0.2, the floor, rather than 0.1.
float ParticleEmitter::Scale() const {
    const float scale = std::abs(GetObject().WorldScale().x);
    const Camera* camera = fullSizeAt > 0 ? Camera::Main() : nullptr;
    if (!camera) return scale;
    return scale * Clamp(Distance(camera->GetObject().Position(), GetObject().Position()) / fullSizeAt, LeastShrunk, 1);
}

// Nothing is emitted before this phase, so a caller may still place an effect after creating or playing it.
void ParticleEmitter::Advance() {
    if (!_isEmitting && _particles.empty()) {
        // `_hasPlayed` spares an effect that is still waiting for its first Play, and IsAlive
        // waits for the emitters below to finish too.
        if (destroyWhenDone && _hasPlayed && !IsAlive()) GetObject().Destroy();
        return;
    }
    // The flag must fall on the first Advance even without prewarm, so the exchange comes first in
    // the condition. Stepping through the longest life fills the emitter as if it had long been
    // running; this also uses up delay and duration.
    if (std::exchange(_isFresh, false) && settings.prewarm && _particles.empty()) {
        for (float time = 0; time < settings.life.most; time += PrewarmStep) Step(PrewarmStep);
    }
    Step(settings.realTime ? Time::RealDelta() : Time::Delta());
}

void ParticleEmitter::Step(float seconds) {
    // Existing particles move before new ones are emitted, because Emit already moves a new
    // particle by its age.
    for (Particle& particle : _particles) Move(particle, seconds);
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (!_isEmitting) return;
    // Time spent in the delay earns no particles: a 0.1 s step from -0.05 counts only 0.05 s.
    const double from = std::max(_time, 0.0);
    _time += seconds;
    if (_time < 0) return;
    if (!std::exchange(_hasBurst, true)) {
        for (int i = 0; i < settings.burst; ++i) Emit(0);
    }
    const bool isOver = settings.duration > 0 && _time >= settings.duration;
    // Time past the duration is not counted, so a long last frame adds nothing extra. The fraction
    // left over is carried on: 2.5 owed at rate 10 emits particles aged 0.15 and 0.05 s and keeps
    // 0.5.
    _owed += std::max(rate, 0.0F) * static_cast<float>((isOver ? settings.duration : _time) - from);
    // Each starts as old as it would be by now, which keeps a fast jet from leaving in clumps.
    for (; _owed >= 1; --_owed) Emit((_owed - 1) / std::max(rate, 1.0F));
    // Without this a burst with no duration would count as playing for ever, and destroyWhenDone
    // would never act.
    const bool isBurstOnly = rate <= 0 && settings.burst > 0;
    if (isOver || isBurstOnly) _isEmitting = false;
}

void ParticleEmitter::Emit(float age) {
    if (_particles.size() >= MostParticles) return;
    Vec3 position = _random.InsideUnitSphere() * radius;
    // A `flatten` of 1 turns the ball into a level disc.
    position.y *= 1 - settings.flatten;
    for (int axis = 0; axis < 3; ++axis) position[axis] += _random.Range(-0.5F, 0.5F) * settings.area[axis];
    Vec3 heading = DirectionIn(settings.spread, Normalized(settings.direction), _random);
    // Local particles are stored unscaled, since AppendQuads applies the object's transform and
    // scale at drawing; the others take the scale they are born with.
    const float scale = settings.local ? 1 : Scale();
    if (!settings.local) {
        position = GetObject().TransformPoint(position);
        heading = GetObject().TransformDirection(heading);
    }
    if (const Camera* camera = settings.followCamera ? Camera::Main() : nullptr) {
        // Shifts the birthplace to where the emitter would be if it hung from the camera at its
        // local position. Particles already in flight are not carried along.
        position += camera->GetObject().TransformPoint(GetObject().LocalPosition()) - GetObject().Position();
    }
    const int tint = _random.Range(0, static_cast<int>(settings.tints.size()));
    _particles.push_back({.position = position,
                          .velocity = heading * (settings.speed.Draw(_random) * scale),
                          .heading = heading,
                          .tint = settings.tints.empty() ? Color{} : settings.tints[tint],
                          .age = 0,
                          .life = settings.life.Draw(_random),
                          .size = settings.size.Draw(_random) * scale,
                          .scale = scale,
                          .angle = _random.Range(-settings.tilt, settings.tilt),
                          .spin = _random.Range(-settings.spin, settings.spin),
                          .rank = _random.Value()});
    Move(_particles.back(), age);
}

void ParticleEmitter::Move(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Scaled like the speed, so a smaller effect keeps the same shape of motion. For local
    // particles these act along the object's own axes.
    particle.velocity += (settings.wind - WorldUp * settings.gravity) * (particle.scale * seconds);
    // Dividing cannot reverse the motion however long the step: drag 2 over 1 s leaves a third,
    // where subtracting would leave -1 times the velocity.
    particle.velocity /= 1 + settings.drag * seconds;
    particle.position += particle.velocity * seconds;
    if (settings.wobble == 0) return;
    // The rank scatters the phases, so that particles born together do not sway together.
    const float phase = particle.age * WobbleRate + particle.rank * 100;
    particle.position +=
        Vec3(std::sin(phase), 0, std::cos(phase * 0.7F)) * (settings.wobble * particle.scale * seconds);
}

void ParticleEmitter::AppendQuads(const EffectViewer& viewer, std::vector<EffectQuad>& quads) const {
    if (_particles.empty()) return;
    const Object& object = GetObject();
    const float scale = settings.local ? Scale() : 1;
    const Quat plane = object.Rotation() * FromToRotation(WorldForward, Normalized(settings.direction));
    for (const Particle& particle : _particles) {
        const float share = Clamp01(particle.age / particle.life);
        Vec3 center = settings.local ? object.TransformPoint(particle.position) : particle.position;
        // Growth is quick at first and then slows: with `grow` 3, a particle is already 2.5 times
        // its size at half its life.
        float size = particle.size * scale * Mix(settings.grow, 1, (1 - share) * (1 - share));
        size = std::max(size, settings.minPixels * viewer.PixelSizeAt(center));
        Vec3 across = viewer.right, along = viewer.up;
        if (settings.facing == ParticleFacing::Motion) {
            // A particle at rest has no direction of travel, so its first heading stands in and
            // avoids normalizing zero.
            along = Length(particle.velocity) > 0 ? Normalized(particle.velocity) : particle.heading;
            if (settings.local) along = object.TransformDirection(along);
            across = Normalized(Cross(along, viewer.DirectionTo(center)));
            center += along * (size * settings.stretch / 2);
        } else {
            if (settings.facing == ParticleFacing::Flat) {
                across = plane * WorldRight;
                along = plane * WorldUp;
            } else if (viewer.position) {
                // Size shrinks by the same share as the distance, so the picture looks no bigger:
                // size 2 at 10 m becomes 1.82 at 9.1 m. The cap keeps a close particle from being
                // pulled past the viewer.
                const float nearer = std::min(NearerBy * size / Distance(center, *viewer.position), NearerBy);
                center = Mix(center, *viewer.position, nearer);
                size *= 1 - nearer;
            }
            // Particles facing along their motion skip this turn, so tilt and spin have no effect
            // on them.
            const float angle = (particle.angle + particle.spin * particle.age) * DegreesToRadians;
            const Vec3 turned = across * std::cos(angle) + along * std::sin(angle);
            along = along * std::cos(angle) - across * std::sin(angle);
            across = turned;
        }
        Color color = SampleGradient(settings.colors, share) * particle.tint;
        color.a *= Fade(share, settings);
        quads.push_back({QuadCorners(center, across * size, along * (size * settings.stretch)), settings.look, color,
                         settings.glow, settings.lit, particle.rank});
    }
}

EffectLight ParticleEmitter::Light() const {
    if (settings.lightRange <= 0) return {};
    float strength = 0;
    // The particle with the most life left sets the strength, so a steady flow keeps the light up
    // and it dies with the last one.
    for (const Particle& particle : _particles) strength = std::max(strength, 1 - particle.age / particle.life);
    if (strength <= 0) return {};
    constexpr float Brightness = 0.5F, Height = 0.12F;
    const float range = settings.lightRange * Scale();
    const Vec3 color = settings.lightColor.ToVec4();
    // Squaring the colour deepens its hue, since weak channels lose most: 0.35 falls to about 0.12
    // while 1 stays.
    return {GetObject().Position() + WorldUp * (range * Height), range, color * color * (strength * Brightness)};
}

}  // namespace platform
