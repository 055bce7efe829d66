#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/animation/animation_graph.h"

namespace platform {

/// One run through a graph: its parameters, and the states that each layer is in or is leaving. Knows no objects.
class GraphPlayer {
public:
    explicit GraphPlayer(const AnimationGraph& graph);

    void Set(std::string_view parameter, float value) { _values[_graph.ParameterIndex(parameter)] = value; }
    /// How fast the figure goes over the ground, in metres a second. Gaits are then played at that pace, within limits,
    /// so that a foot on the ground stays where it is; until it is first told, at their own.
    void SetGroundSpeed(float metresPerSecond) { _groundSpeed = metresPerSecond; }
    std::string_view StateName(std::size_t layer) const;

    /// Puts each layer in its first state; the parameters stay.
    void Rewind();
    /// Appends the events passed by the strongest clip of each layer's current state.
    void Advance(float seconds, std::vector<std::string_view>& events);
    /// Lays the layers over `pose`, which holds each channel's value at rest.
    void Evaluate(std::vector<Vec4>& pose);

private:
    struct Playing {
        const AnimationGraph::State* state = nullptr;
        float fade = 0;
        float age = 0;
        /// Lengths of its motion played so far. The clips of a blend share it, and so stay in step.
        float phase = 0;

        /// How much it hides the states entered before it.
        float Cover() const;
    };
    struct WeightedClip {
        const Clip* clip;
        float weight;
    };

    void TakeTransition(const AnimationGraph::Layer& layer, std::vector<Playing>& playing);
    bool Holds(const AnimationGraph::Condition& condition) const;
    void Weigh(const AnimationGraph::Motion& motion, float weight);

    const AnimationGraph& _graph;
    /// Lengths of the motion a second, in place of its own.
    float Pace(float length, float weight) const;

    std::vector<float> _values, _damped;
    std::optional<float> _groundSpeed;
    /// For each layer, the current state last.
    std::vector<std::vector<Playing>> _layers;
    std::vector<WeightedClip> _weighed;
    std::vector<Vec4> _base;
    bool _hasBegun = false;
};

}  // namespace platform
