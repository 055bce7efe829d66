#pragma once

#include "combat/enemies/volley_gun.h"

namespace game::allies {

/// An ally's gun. Its shots break what can be broken and harm nobody.
class SupportSoldierHitSource final : public enemies::VolleyGun {
private:
    void Strike(const enemies::EnemyGunFireInfo& shot, std::span<const RayHit> hits) override;
};

}  // namespace game::allies
