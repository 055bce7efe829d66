#include "platform/animation/graph_player.h"

#include <algorithm>
#include <cmath>
#include <ranges>

namespace platform {

namespace {

constexpr float NegligibleWeight = 0.001F;
/// After this many time constants a damped value has covered 95 % of a change.
constexpr float DampingRate = 3;
/// How much slower or faster than its own a gait may be played: beyond, it would look stuck or frantic.
constexpr float SlowestPace = 0.5F;
constexpr float FastestPace = 1.8F;
/// A state held for days would count so many laps that a frame's step no longer shows in a float, and its clips would
/// stand still. Laps beyond twice this are dropped by whole multiples of it: that keeps the point within a lap, the
/// events, and every exit time and held last pose, which all lie far below.
constexpr float LapsKept = 64;

}  // namespace

float GraphPlayer::Playing::Cover() const {
    return age >= fade ? 1 : glm::smoothstep(0.0F, fade, age);
}

GraphPlayer::GraphPlayer(const AnimationGraph& graph) : _graph(graph) {
    for (const auto& parameter : graph.parameters) _values.push_back(parameter.initial);
    _damped = _values;
    Rewind();
}

std::string_view GraphPlayer::StateName(std::size_t layer) const {
    return _layers.at(layer).back().state->name;
}

void GraphPlayer::Rewind() {
    _layers.clear();
    for (const auto& layer : _graph.layers) _layers.push_back({{&layer.states.front()}});
    _hasBegun = false;
}

void GraphPlayer::Advance(float seconds, std::vector<std::string_view>& events) {
    for (std::size_t i = 0; i < _values.size(); ++i) {
        const float damping = _graph.parameters[i].damping;
        const float left = damping > 0 && _hasBegun ? std::exp(-DampingRate * seconds / damping) : 0;
        _damped[i] = Mix(_values[i], _damped[i], left);
    }

    for (std::size_t i = 0; i < _layers.size(); ++i) {
        std::vector<Playing>& playing = _layers[i];
        TakeTransition(_graph.layers[i], playing);
        for (Playing& entry : playing) {
            _weighed.clear();
            Weigh(entry.state->motion, 1);
            float length = 0, total = 0;
            for (const auto& [clip, weight] : _weighed) {
                length += clip->length * weight;
                total += weight;
            }
            const float from = entry.phase;
            entry.age += seconds;
            entry.phase += _weighed.empty() ? seconds : seconds * Pace(length, total);
            if (&entry == &playing.back() && !_weighed.empty()) {
                std::ranges::max(_weighed, {}, &WeightedClip::weight).clip->CollectEvents(from, entry.phase, events);
            }
            if (entry.phase >= 2 * LapsKept) entry.phase = LapsKept + std::fmod(entry.phase, LapsKept);
        }
        const auto opaque = std::ranges::find(playing | std::views::reverse, 1.0F, &Playing::Cover);
        playing.erase(playing.begin(), opaque.base() - 1);
    }

    for (std::size_t i = 0; i < _values.size(); ++i) {
        if (_graph.parameters[i].isTrigger) _values[i] = 0;
    }
    _hasBegun = true;
}

float GraphPlayer::Pace(float length, float weight) const {
    const float own = weight / length;
    float stride = 0;
    for (const auto& [clip, share] : _weighed) {
        if (clip->stride <= 0) return own;
        stride += clip->stride * share;
    }
    if (!_groundSpeed) return own;
    // Metres a cycle of the blend, and cycles a second at the speed over the ground.
    const float wanted = *_groundSpeed / (stride / weight);
    return std::clamp(wanted, own * SlowestPace, own * FastestPace);
}

void GraphPlayer::Evaluate(std::vector<Vec4>& pose) {
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        if (_graph.layers[i].isAdditive) {
            _base.assign(pose.size(), Vec4(0));
        } else {
            _base = pose;
        }
        float uncovered = 1;
        for (const Playing& entry : _layers[i] | std::views::reverse) {
            _weighed.clear();
            Weigh(entry.state->motion, uncovered * entry.Cover());
            for (const auto& [clip, weight] : _weighed) clip->Accumulate(entry.phase, weight, _base, pose);
            uncovered *= 1 - entry.Cover();
        }
    }
}

void GraphPlayer::TakeTransition(const AnimationGraph::Layer& layer, std::vector<Playing>& playing) {
    for (const auto& transition : playing.back().state->transitions) {
        if (playing.back().phase < transition.after) continue;
        if (!std::ranges::all_of(transition.conditions, [&](const auto& condition) { return Holds(condition); }))
            continue;
        // Before the first pose there is nothing to fade from.
        playing.push_back({&layer.states[transition.to], _hasBegun ? transition.fade : 0});
        return;
    }
}

bool GraphPlayer::Holds(const AnimationGraph::Condition& condition) const {
    const float value = _values[condition.parameter];
    switch (condition.comparison) {
        case '<': return value < condition.value;
        case '>': return value > condition.value;
        case '=': return value == condition.value;
        default: return value != condition.value;
    }
}

void GraphPlayer::Weigh(const AnimationGraph::Motion& motion, float weight) {
    if (weight < NegligibleWeight) return;
    if (motion.clip) _weighed.push_back({&_graph.clips[*motion.clip], weight});
    if (motion.blend.empty()) return;

    const float value = _damped[motion.parameter];
    const auto& thresholds = motion.thresholds;
    const auto above = static_cast<std::size_t>(std::ranges::upper_bound(thresholds, value) - thresholds.begin());
    if (above == 0) return Weigh(motion.blend.front(), weight);
    if (above == thresholds.size()) return Weigh(motion.blend.back(), weight);
    const float share = InverseLerp(thresholds[above - 1], thresholds[above], value);
    Weigh(motion.blend[above - 1], weight * (1 - share));
    Weigh(motion.blend[above], weight * share);
}

}  // namespace platform
