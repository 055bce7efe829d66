#pragma once

#include "shell/game.h"

namespace game::player {

enum class FireDecision { Wait, Fire, GiveUp };

/// Picks the moment of a weapon's shot. It is asked every frame while the soldier leans out and could fire.
class FireBehaviour : public DataAsset {
public:
    virtual FireDecision Decide() const = 0;
};

}  // namespace game::player
