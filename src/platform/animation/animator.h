#pragma once

// Plays a state graph (docs/animation.md) on the objects below it, after Update and before LateUpdate, and then runs
// the constraints below it. Disabled, it holds its pose and its place in the graph; when its object is deactivated,
// it starts again from the first state.

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/signal.h"
#include "platform/scene/component.h"

namespace platform {

struct AnimationGraph;
class PoseConstraint;

class Animator final : public Component {
public:
    /// The names of the clip events passed in this frame, raised once the pose is in place.
    Signal<std::string_view> OnEvent;

    Animator();
    ~Animator() override;
    void Describe(Fields& fields) override;
    void Check() const override;

    /// These throw ContentError for a name that the graph does not declare.
    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    /// Lasts until the graph is next advanced, whether or not a transition takes it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }

    /// The state that a layer is in or is fading to.
    std::string_view StateName(int layer = 0) const;
    /// Moves the graph on and poses the objects now. The frame loop does this for every running animator.
    void Advance(float seconds);

    bool realTime = false;
    float speed = 1;

private:
    struct Playback;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const AnimationGraph* graph = nullptr;
    std::unique_ptr<Playback> _playback;
    std::vector<Ref<PoseConstraint>> _constraints;
};

}  // namespace platform
