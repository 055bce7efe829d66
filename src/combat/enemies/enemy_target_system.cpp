/*
 * Picks whom a volley is aimed at and returns a snapshot of that target. Each query first drops
 * the soldiers who are gone or dead, then draws one of the rest at random; the player is the
 * answer only when none is left.
 */
#include "combat/enemies/enemy_target_system.h"

#include "combat/allies/support_soldier.h"
#include "combat/hits/damage_receiver.h"
#include "combat/player/player_controller.h"
#include "combat/player/spot_controller.h"

namespace game::enemies {

REGISTER_ASSET(EnemyTargetSystem);

EnemyTargetInfo EnemyTargetSystem::GetTargetInfo() {
    std::erase_if(_registeredSoldiers, [](const auto& soldier) { return !soldier || soldier->health->Get() <= 0; });
    if (!_registeredSoldiers.empty()) {
        // Drawn anew for each call, so two riflemen firing together may pick different allies.
        const auto& ally = *_registeredSoldiers[GameRandom().Range(0, static_cast<int>(_registeredSoldiers.size()))];
        return {ally.CurrentState(), ally.Get<hits::DamageReceiver>(), ally.spotController, ally.headPoint->Position()};
    }
    const auto* player = player::PlayerController::Instance();
    // With no player either, the caller gets null references and a position of 0, 0, 0.
    if (!player) return {};
    return {player->characterState->Get(), player->damageReceiver, player->spotController, player->HeadPosition()};
}

void EnemyTargetSystem::RegisterSupportSoldier(allies::SupportSoldier* soldier) {
    if (soldier && soldier->health->Get() > 0) _registeredSoldiers.emplace_back(soldier);
}

}  // namespace game::enemies
