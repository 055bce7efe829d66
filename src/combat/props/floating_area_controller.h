#pragma once

#include "shell/game.h"

namespace game::props {

/// Slides a chain of ground sections backwards and brings the last round to the front, so that a level seems to travel.
class FloatingAreaController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override { StartRoutine(PlaceWrapLine()); }
    void Update() override;
    Routine PlaceWrapLine();

    /// Carries the sections.
    Ref<Object> parent;
    /// A section at or behind its z goes to the front.
    Ref<Object> swapPosition;
    std::vector<Ref<Object>> parts;
    float speed = 0;
    /// The length of one section.
    float swapDistance = 25;
};

}  // namespace game::props
