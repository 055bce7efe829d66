/*
 * Reads the file of a state graph into an AnimationGraph and keeps the result for later requests.
 * GraphReader works in a fixed order: named poses and clips are gathered first, then parameters
 * and their damping, then layers, because motions and conditions look up what came before. Motions
 * are compiled by a ClipReader that appends to the graph's own channels and clips.
 * AnimationLibrary holds the finished graphs, and content fields that name a graph receive a
 * pointer into it.
 */
#include "platform/animation/animation_graph.h"

#include <fmt/format.h>

#include <algorithm>
#include <sstream>

#include "platform/animation/clip_reader.h"
#include "platform/assets/content.h"
#include "platform/assets/fields.h"

namespace platform {

namespace {

constexpr float DefaultFade = 0.2F;

// Serves both parameters and states, which have a `name`. `place` is the node that is blamed when
// the name is unknown.
template <class T>
std::size_t IndexOfName(const std::vector<T>& list, std::string_view name, const Node& place) {
    const auto found = std::ranges::find(list, name, &T::name);
    if (found == list.end()) place.Fail(fmt::format("\"{}\" is not declared", name));
    return static_cast<std::size_t>(found - list.begin());
}

// A missing node gives an empty list, so callers can loop over an optional field without testing
// for it.
std::vector<Node> OneOrMany(const Node& node) {
    if (!node) return {};
    return node.IsList() ? node.Items() : std::vector{node};
}

class GraphReader {
public:
    explicit GraphReader(AnimationGraph& graph) : _graph(graph), _clips(graph.channels, graph.clips) {}

    void ReadFile(const Node& file) {
        Node gathered;
        std::map<std::string, Node> parameters, damping;
        std::vector<Node> layers;
        Fields fields(file);
        // The values in `gathered` are not used: `_clips.Gather` takes these three from the file
        // itself. Naming them here accounts for them before Finish.
        for (const char* name : {"use", "poses", "clips"}) fields.Add(name, gathered);
        fields.Add("parameters", parameters);
        fields.Add("damping", damping);
        fields.Require("layers", layers);
        fields.Finish();

        _clips.Gather(file);
        // A trigger starts at 0, a bool becomes 0 or 1, and anything else must read as a number.
        for (const auto& [name, value] : parameters) {
            const bool isTrigger = value.IsString() && value.AsString() == "trigger";
            const float initial = isTrigger        ? 0
                                  : value.IsBool() ? static_cast<float>(value.AsBool())
                                                   : value.As<float>();
            _graph.parameters.push_back({name, initial, isTrigger});
        }
        // Comes after the loop above, since damping may only be given for a parameter that is
        // already in the list.
        for (const auto& [name, seconds] : damping) {
            _graph.parameters[IndexOfName(_graph.parameters, name, seconds)].damping = seconds.As<float>();
        }
        for (const Node& layer : layers) _graph.layers.push_back(ReadLayer(layer));
    }

private:
    AnimationGraph::Layer ReadLayer(const Node& node) {
        AnimationGraph::Layer layer;
        Node states;
        std::vector<Node> transitions;
        Fields fields(node);
        fields.Add("additive", layer.isAdditive);
        fields.Require("states", states);
        fields.Add("transitions", transitions);
        fields.Finish();

        // All states are listed before any transition is read, because a transition may lead to a
        // state that is declared further down.
        for (const auto& [name, motion] : states.Members())
            layer.states.push_back({std::string(name), ReadMotion(motion)});
        if (layer.states.empty()) states.Fail("a layer needs a state");
        for (const Node& transition : transitions) ReadTransition(transition, layer.states);
        return layer;
    }

    // Calls itself for the entries of a blend, so blends can be nested. Null gives a motion with
    // neither clip nor blend.
    AnimationGraph::Motion ReadMotion(const Node& node) {
        if (node.IsNull()) return {};
        if (node.IsString()) return {_clips.Compile(node, false)};
        if (const Node name = node.Find("mirror")) return {_clips.Compile(name, true)};

        AnimationGraph::Motion motion;
        motion.parameter = IndexOfName(_graph.parameters, node.At("by").AsString(), node);
        for (const Node& entry : node.At("blend").Items()) {
            const std::vector<Node> items = entry.Items();
            if (items.size() != 2) entry.Fail("expected [value, motion]");
            const auto threshold = items[0].As<float>();
            // Equal values are refused too: 0, 1.5, 1.5 fails at the third entry.
            if (!motion.blend.empty() && threshold <= motion.thresholds.back()) entry.Fail("the values must rise");
            motion.thresholds.push_back(threshold);
            motion.blend.push_back(ReadMotion(items[1]));
        }
        if (motion.blend.empty()) node.Fail("a blend needs a motion");
        return motion;
    }

    // Copies the transition into each state that it can leave from, so a state holds all of its
    // own ways out, in the order of the file.
    void ReadTransition(const Node& node, std::vector<AnimationGraph::State>& states) {
        AnimationGraph::Transition transition{.fade = DefaultFade};
        Node from, to, when;
        Fields fields(node);
        fields.Add("from", from);
        fields.Require("to", to);
        fields.Add("when", when);
        fields.Add("after", transition.after);
        fields.Add("fade", transition.fade);
        fields.Finish();

        transition.to = IndexOfName(states, to.AsString(), to);
        bool isTriggered = false;
        for (const Node& text : OneOrMany(when)) {
            transition.conditions.push_back(ReadCondition(text));
            // One trigger among the conditions is enough to mark the whole transition as
            // triggered.
            isTriggered |= _graph.parameters[transition.conditions.back().parameter].isTrigger;
        }
        for (const Node& name : OneOrMany(from)) {
            states[IndexOfName(states, name.AsString(), name)].transitions.push_back(transition);
        }
        // Without "from" the transition leaves from every state, but from its own target only if a
        // trigger is involved. With idle, walk and hit, a transition to hit on "speed > 1" goes to
        // idle and walk; on a trigger it goes to hit as well, so hit can be entered anew. A
        // lasting condition there could lead the state back into itself for as long as it held.
        if (from) return;
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (i != transition.to || isTriggered) states[i].transitions.push_back(transition);
        }
    }

    // Reduces each form to a parameter, one character and a number: "speed > 0.1" becomes '>' and
    // 0.1, "aim" becomes '!' and 0, and "!aim" becomes '=' and 0. The words are split at spaces,
    // so "speed>0.1" is taken for a single name and fails as undeclared.
    AnimationGraph::Condition ReadCondition(const Node& node) const {
        std::istringstream words(node.AsString());
        std::string name, comparison;
        float value = 0;
        words >> name;
        if (words >> comparison) {
            const bool isKnown = comparison == "<" || comparison == ">" || comparison == "==" || comparison == "!=";
            if (!isKnown || !(words >> value))
                node.Fail(R"(expected "aim", "!aim" or a comparison like "speed > 0.1")");
        } else if (name.starts_with('!')) {
            name.erase(0, 1);
            comparison = "==";
        } else {
            comparison = "!=";
        }
        return {IndexOfName(_graph.parameters, name, node), comparison.front(), value};
    }

    AnimationGraph& _graph;
    ClipReader _clips;
};

}  // namespace

// There is no node to blame here, so the error gives the graph's path instead.
std::size_t AnimationGraph::ParameterIndex(std::string_view name) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    if (found == parameters.end()) throw ContentError(fmt::format("animation/{} has no parameter \"{}\"", path, name));
    return static_cast<std::size_t>(found - parameters.begin());
}

// The graph is stored only once it has been read in full, so a file that fails leaves no entry
// behind. References handed out stay valid as more graphs are added, because a std::map does not
// move its elements.
const AnimationGraph& AnimationLibrary::Get(const std::string& path) {
    if (const auto known = _graphs.find(path); known != _graphs.end()) return known->second;
    AnimationGraph graph{.path = path};
    GraphReader(graph).ReadFile(Use<Content>().Read("animation/" + path));
    return _graphs.emplace(path, std::move(graph)).first->second;
}

void Read(const Node& node, const AnimationGraph*& graph) {
    // Checked before loading, so that a wrong name is reported at the node that holds it. The
    // library keeps ownership of the graph.
    if (!Use<Content>().Has("animation/" + node.AsString())) {
        node.Fail(fmt::format("there is no animation graph \"{}\"", node.AsString()));
    }
    graph = &Use<AnimationLibrary>().Get(node.AsString());
}

CONTENT_CHECK(Animation) {
    for (const std::string& path : Use<Content>().List("animation")) {
        report.Try([&] {
            // Files without "layers" are not graphs by themselves and are passed over. Get puts
            // "animation/" in front again, so it is cut off here.
            if (Use<Content>().Read(path).Find("layers")) Use<AnimationLibrary>().Get(path.substr(path.find('/') + 1));
        });
    }
}

}  // namespace platform
