#pragma once

#include "combat/enemies/volley_gun.h"

namespace game::enemies {

/// An enemy's gun. No dice are thrown for harm: a shot lands when it finds its target's exposure meter full, which it
/// empties, and the target was showing himself when the volley began. Every other shot is only for show.
class EnemyFireController final : public VolleyGun {
private:
    void BeginShot(EnemyGunFireInfo& shot) override;
    void Strike(const EnemyGunFireInfo& shot, std::span<const RayHit> hits) override;

    bool _isGuaranteedHit = false;
};

}  // namespace game::enemies
