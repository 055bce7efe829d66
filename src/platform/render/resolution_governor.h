#pragma once

#include <vector>

namespace platform {

/// Holds 60 frames a second in a window without a graphics card, by drawing the world with fewer pixels while frames
/// take too long. The interface stays sharp.
class ResolutionGovernor {
public:
    /// The factor for the width and the height, up to 1.
    float Scale() const;
    /// Takes the time that a frame with the world in it took to draw and to show.
    void Note(float milliseconds);

private:
    std::vector<float> _recent;
    int _step = 0;
    int _easySpells = 0;
};

}  // namespace platform
