#pragma once

#include "shell/game.h"

namespace game::props {

/// Describes a colour ramp for content tools. The game only loads it.
class RampAsset final : public DataAsset {
public:
    void Describe(Fields& fields) override;

    /// Evenly spaced.
    std::vector<Color> gradient;
    int size = 16;
    bool up = false;
    bool overwriteExisting = true;
};

}  // namespace game::props
