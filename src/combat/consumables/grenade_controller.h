#pragma once

#include "combat/player/character_state.h"
#include "shell/level_flow/cover_model.h"

namespace platform {
class WorldLine;
}
namespace game::player {
class PlayerController;
}

namespace game::consumables {

/// Throws a grenade at the enemy most nearly in front of the camera. The body's animation decides when it leaves the
/// hand; a throw that is cut off before that gives the grenade back.
class GrenadeController final : public Component, public Singleton<GrenadeController> {
public:
    void Describe(Fields& fields) override;

    /// That enemy's head.
    std::optional<Vec3> TryGetTarget() const;
    /// The caller has found a target and paid the grenade.
    void StartGrenadeThrowProcess();
    /// From the start of the throw to the blast.
    bool IsGrenadeActive() const { return _isGrenadeActive; }

private:
    void OnCreate() override;
    void OnStart() override;
    void ThrowGrenade();
    void CancelThrow();
    void RestoreHand();
    Vec3 StartPoint() const;
    /// Ends one step short of the target.
    std::vector<Vec3> CalculatePath(Vec3 start, Vec3 target) const;

    Ref<player::PlayerController> playerController;
    TemplatePath grenadeTemplate;
    /// The share of the arc's height over the share of the way.
    Curve heightCurve;
    int pathResolution = 30;
    /// Shows each path, for tuning.
    Ref<WorldLine> debugLine;
    bool drawGrenadeMovementPath = false;
    /// The least cosine between the camera's forward and the way to a target.
    float angleThreshold = 0.9F;
    /// The arc's height runs from the one to the other between these distances.
    float minDistance = 0, maxDistance = 0, minHeight = 0, maxHeight = 0;
    level_flow::CoverVariable* currentCover = nullptr;
    BoolVariable* isGrenadeTargetAvailable = nullptr;
    IntVariable* grenadeAmount = nullptr;
    player::CharacterStateVariable* characterState = nullptr;
    /// The head that was chosen at the press, for when nobody is left at the release.
    Vec3 _pressTarget{0};
    bool _isGrenadeActive = false, _isInHand = false, _isHandSwitched = false;
    Tween _handRestore;
};

}  // namespace game::consumables
