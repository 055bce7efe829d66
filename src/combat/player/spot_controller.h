#pragma once

#include "shell/game.h"

namespace game::player {

/// The exposure meter. It fills while its soldier shows himself under alarm; an enemy shot lands only on a full one,
/// and empties it.
class SpotController final : public Component {
public:
    void Describe(Fields& fields) override;

    void EnableSpot() { _shouldCalculateSpot = true; }
    /// Also empties it.
    void DisableSpot();

    /// 0 to 1.
    FloatReference spotPercent;
    /// The seconds it takes to fill.
    FloatReference coverTime{3};

private:
    void Update() override;

    BoolVariable* isPlaying = nullptr;
    BoolVariable* isAlarm = nullptr;
    bool _shouldCalculateSpot = false;
};

}  // namespace game::player
