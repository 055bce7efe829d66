#pragma once

#include "shell/game.h"

namespace game::enemies {

/// A route: the children of its object, in order.
class PointContainer final : public Component {
public:
    /// Appends the children; calling it again makes the route run through them twice.
    void RegisterPoints();
    /// Drops every child onto the ground below it.
    void Snap();

    std::vector<Ref<Object>> List;

private:
    void OnCreate() override { RegisterPoints(); }
};

}  // namespace game::enemies
