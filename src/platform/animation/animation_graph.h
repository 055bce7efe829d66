#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation/clip.h"
#include "platform/animation/pose_channel.h"
#include "platform/core/module.h"

namespace platform {

/// A file of content/animation/ with every name turned into an index. Shared by all who play it, and never changed.
struct AnimationGraph {
    struct Parameter {
        std::string name;
        float initial = 0;
        bool isTrigger = false;
        /// Seconds in which the value that blends see covers most of a change.
        float damping = 0;
    };
    /// A clip, or a blend of motions along a parameter, or nothing.
    struct Motion {
        std::optional<std::size_t> clip;
        std::size_t parameter = 0;
        std::vector<float> thresholds;
        std::vector<Motion> blend;
    };
    struct Condition {
        std::size_t parameter = 0;
        /// '<', '>', '=' or '!'.
        char comparison = '!';
        float value = 0;
    };
    struct Transition {
        std::size_t to = 0;
        std::vector<Condition> conditions;
        /// The phase that the state must have reached.
        float after = 0;
        float fade = 0;
    };
    struct State {
        std::string name;
        Motion motion;
        std::vector<Transition> transitions;
    };
    struct Layer {
        bool isAdditive = false;
        std::vector<State> states;
    };

    /// Throws ContentError when the graph does not declare it.
    std::size_t ParameterIndex(std::string_view name) const;

    std::string path;
    std::vector<Parameter> parameters;
    std::vector<PoseChannel> channels;
    std::vector<Clip> clips;
    std::vector<Layer> layers;
};

class AnimationLibrary final : public Module {
public:
    /// `path` leaves out "animation/". Throws ContentError when the file is missing or wrong.
    const AnimationGraph& Get(const std::string& path);

private:
    std::map<std::string, AnimationGraph> _graphs;
};

void Read(const Node& node, const AnimationGraph*& graph);

}  // namespace platform
