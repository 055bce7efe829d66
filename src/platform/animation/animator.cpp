#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/animation/graph_player.h"
#include "platform/animation/pose_constraint.h"
#include "platform/core/time.h"

namespace platform {

REGISTER_COMPONENT(Animator);

namespace {

/// Seconds in which the speed over the ground that sets the pace of gaits follows a change.
constexpr float GroundSpeedSmoothing = 0.08F;
constexpr float LeastScale = 1e-3F;

class Animators final : public Module {
public:
    void Add(Animator& animator) {
        if (std::ranges::find(_running, &animator, &Ref<Animator>::Get) == _running.end())
            _running.emplace_back(&animator);
    }

    void Run(Phase phase) override {
        if (phase != Phase::Animation) return;
        std::erase_if(_running,
                      [](const Ref<Animator>& animator) { return !animator || !animator->IsActiveAndEnabled(); });
        // By index: a clip or a listener may switch other animators on.
        for (std::size_t i = 0; i < _running.size(); ++i) {
            Animator& animator = *_running[i];
            if (!animator.IsActiveAndEnabled()) continue;
            animator.Advance(animator.speed * (animator.realTime ? Time::RealDelta() : Time::Delta()));
        }
    }

private:
    std::vector<Ref<Animator>> _running;
};

}  // namespace

struct Animator::Playback {
    explicit Playback(const AnimationGraph& graph) : player(graph) {}

    GraphPlayer player;
    /// Where the object stood at the last advance, to tell how fast it goes.
    std::optional<Vec3> lastPlace;
    float groundSpeed = 0;
    /// By channel.
    std::vector<Ref<Owner>> holders;
    std::vector<Vec4> rest, pose;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::Describe(Fields& fields) {
    std::map<std::string, Node> parameters;
    fields.Require("graph", graph);
    fields.Add("parameters", parameters);
    fields.Add("realTime", realTime);
    fields.Add("speed", speed);
    if (!fields.IsReading() || !graph || _playback) return;

    // Made here, so that a parent can set parameters in its OnCreate, which runs before this one's.
    _playback = std::make_unique<Playback>(*graph);
    for (const auto& [name, value] : parameters) {
        SetFloat(name, value.IsBool() ? static_cast<float>(value.AsBool()) : value.As<float>());
    }
}

void Animator::Check() const {
    for (const PoseChannel& channel : graph->channels) channel.Bind(GetObject());
}

void Animator::SetFloat(std::string_view name, float value) {
    _playback->player.Set(name, value);
}

std::string_view Animator::StateName(int layer) const {
    return _playback->player.StateName(static_cast<std::size_t>(layer));
}

void Animator::OnCreate() {
    for (const PoseChannel& channel : graph->channels) {
        Owner& holder = channel.Bind(GetObject());
        _playback->holders.emplace_back(&holder);
        _playback->rest.push_back(channel.property->get(holder));
    }
    for (PoseConstraint* constraint : GetAllInChildren<PoseConstraint>(true)) {
        if (constraint->GetInParent<Animator>() == this) _constraints.emplace_back(constraint);
    }
}

void Animator::OnEnable() {
    Use<Animators>().Add(*this);
    _playback->lastPlace.reset();
}

void Animator::OnDisable() {
    if (!GetObject().IsActive()) _playback->player.Rewind();
}

void Animator::Advance(float seconds) {
    auto& [player, lastPlace, groundSpeed, holders, rest, pose] = *_playback;
    const Vec3 place = GetObject().Position();
    if (lastPlace && seconds > 0) {
        // In the figure's own metres, which its clips are in: a small one on a map takes short steps.
        const float scale = std::max(GetObject().WorldScale().x, LeastScale);
        const float measured = Length(ProjectOnPlane(place - *lastPlace, WorldUp)) / seconds / scale;
        groundSpeed = Mix(measured, groundSpeed, std::exp(-seconds / GroundSpeedSmoothing));
        player.SetGroundSpeed(groundSpeed);
    }
    lastPlace = place;
    std::vector<std::string_view> events;
    player.Advance(seconds, events);
    pose = rest;
    player.Evaluate(pose);

    for (std::size_t i = 0; i < holders.size(); ++i) {
        if (Owner* holder = holders[i]) graph->channels[i].property->set(*holder, pose[i]);
    }
    for (PoseConstraint* constraint : _constraints) {
        if (constraint && constraint->IsActiveAndEnabled()) constraint->Solve(seconds);
    }
    for (const std::string_view event : events) OnEvent.Raise(event);
}

}  // namespace platform
