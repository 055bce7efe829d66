#pragma once

#include "shell/game.h"

namespace game::props {

/// Once the level is there, leaves only those wagons standing that are near the player's spawn point.
class DistanceChecker final : public Component {
public:
    struct Wagon {
        void Describe(Fields& fields);

        Ref<Object> wagon;
        float distanceThreshold = 0;
    };

    void Describe(Fields& fields) override { fields.Add("wagons", wagons); }

private:
    void OnStart() override { StartRoutine(ShowNearWagons()); }
    Routine ShowNearWagons();

    std::vector<Wagon> wagons;
};

}  // namespace game::props
