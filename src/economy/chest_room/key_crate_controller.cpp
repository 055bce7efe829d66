/*
 * Runs a floating crate from its first bob to its debris. Update sways the whole object until the
 * balloon is popped, which lets the crate fall, or the crate itself is shot. A hit on the crate
 * and a collision after the fall both end in OnCrateBreak, which grants the key once and throws
 * the pieces about. _isBroken tells the balloon's handler whether there is still a crate to drop.
 */
#include "combat/hits/damage_receiver.h"
#include "combat/props/collision_listener.h"
#include "economy/chest_room/chest_room_system.h"
#include "economy/chest_room/key_loot_view.h"
#include "platform/audio/sound.h"
#include "platform/particles/particle_emitter.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/panel_manager.h"

namespace game::chest_room {

/// A crate under a balloon. It removes itself from a mission that has no key to give.
class KeyCrateController final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("chestRoomSystem", chestRoomSystem);
        fields.Child("balloonDamageReceiver", balloonDamageReceiver, "Balloon");
        fields.Child("balloonModel", balloonModel);
        fields.Child("crateDamageReceiver", crateDamageReceiver, "Crate");
        fields.Child("crateRigidbody", crateRigidbody, "Crate");
        fields.Child("crateCollider", crateCollider, "Crate");
        fields.Child("crateCollisionListener", crateCollisionListener, "Crate");
        fields.Child("crateModel", crateModel);
        fields.Child("shatteredCrateParent", shatteredCrateParent);
        fields.Child("tutorialCanvas", tutorialCanvas);
        fields.Child("crateBreakParticle", crateBreakParticle);
        fields.Child("balloonPopParticle", balloonPopParticle);
        fields.Require("crateBreakSoundKey", crateBreakSoundKey);
        fields.Require("keyCollectSoundKey", keyCollectSoundKey);
        fields.Shared("currentMissionIndex", currentMissionIndex);
        fields.Add("floatAmplitude", floatAmplitude);
        fields.Add("floatSpeed", floatSpeed);
    }

private:
    static constexpr float BalloonRise = 25, BalloonRiseDuration = 4;
    static constexpr float ShatterForce = 100, ShatterRadius = 5;

    void OnCreate() override {
        // Winning moves the index on, and the crate may still be falling then.
        _missionIndex = currentMissionIndex->Get();
        // Leaving here means that no listener is registered on a crate that is about to go.
        if (!chestRoomSystem->HasKeyCrate(_missionIndex)) return GetObject().Destroy();
        tutorialCanvas->SetActive(!chestRoomSystem->IsKeyTutorialSeen());
        balloonDamageReceiver->OnDead.Listen(this, &KeyCrateController::OnBalloonPop);
        crateDamageReceiver->OnDead.Listen(this, &KeyCrateController::OnCrateBreak);
    }

    void OnStart() override { _startPosition = GetObject().Position(); }

    void Update() override {
        // The turn is taken in double: game time counts from the start of the game, which may be days ago.
        const auto turn = static_cast<float>(Repeat(Time::PreciseNow() * floatSpeed, 2.0 * Pi));
        GetObject().SetPosition(_startPosition + WorldUp * (floatAmplitude * std::sin(turn)));
    }

    void BurstBalloon() {
        // Both a shot and the end of the balloon's rise lead here; the check keeps the pop from
        // playing twice.
        if (!balloonModel->IsActiveSelf()) return;
        balloonPopParticle->Play();
        balloonModel->SetActive(false);
    }

    void OnBalloonPop() {
        BurstBalloon();
        // Once the crate is broken the balloon is only drifting away, and a shot at it has nothing
        // left to drop.
        if (_isBroken) return;
        tutorialCanvas->SetActive(false);
        crateRigidbody->SetKinematic(false);
        // Stops Update, which would otherwise go on swaying the parent of the falling crate.
        SetEnabled(false);
        // Registered only now, so that touching something while it still floats does not break the
        // crate.
        crateCollisionListener->Register(this, &KeyCrateController::OnCrateBreak);
    }

    void OnCrateBreak() {
        // A shot and a collision can both report the same crate, and a fall can bring several
        // collisions; only the first may give a key.
        if (std::exchange(_isBroken, true)) return;
        crateModel->SetActive(false);
        tutorialCanvas->SetActive(false);
        // The hidden crate must neither fall further nor be hit again.
        crateRigidbody->SetKinematic(true);
        crateCollider->SetEnabled(false);
        SetEnabled(false);

        // Taken from the crate's body and not from this object, since the crate may have fallen
        // away from it.
        const Vec3 place = crateRigidbody->GetObject().Position();
        // CollectKey comes before Show, because KeyLootView works out the slot to fill from the
        // amount that already includes this key. If the key is refused, the crate still breaks,
        // without the key sound and the flight.
        if (chestRoomSystem->CollectKey(_missionIndex)) {
            audio::SoundManager::PlaySoundEffect(keyCollectSoundKey);
            ui::PanelManager::Get<KeyLootView>()->Show(Camera::Main()->WorldToScreen(place));
        }
        crateBreakParticle->Play();
        audio::SoundManager::PlaySoundEffect(crateBreakSoundKey);

        // Freed of its load, the balloon climbs 25 units in 4 seconds and then bursts. If it was
        // popped before, BurstBalloon finds the model hidden and does nothing.
        Object& balloon = balloonDamageReceiver->GetObject();
        TweenMove(this, balloon, balloon.Position() + WorldUp * BalloonRise, BalloonRiseDuration)
            .SetEase(Ease::Linear)
            .OnComplete([this] { BurstBalloon(); });

        // The pieces are moved to the crate before they are shown, and the blast starts from the
        // same point, so they fly outwards from where it broke.
        shatteredCrateParent->SetPosition(place);
        shatteredCrateParent->SetActive(true);
        for (RigidBody* piece : shatteredCrateParent->GetAllInChildren<RigidBody>()) {
            // A kinematic body ignores forces, so this must come before the explosion.
            piece->SetKinematic(false);
            piece->AddExplosionForce(ShatterForce, place, ShatterRadius);
        }
    }

    ChestRoomSystem* chestRoomSystem = nullptr;
    Ref<hits::DamageReceiver> balloonDamageReceiver, crateDamageReceiver;
    Ref<RigidBody> crateRigidbody;
    Ref<Collider> crateCollider;
    Ref<props::CollisionListener> crateCollisionListener;
    Ref<Object> balloonModel, crateModel, shatteredCrateParent;
    /// Pinned to the crate until the player has taken his first key.
    Ref<Object> tutorialCanvas;
    Ref<ParticleEmitter> crateBreakParticle, balloonPopParticle;
    SoundKey crateBreakSoundKey, keyCollectSoundKey;
    IntVariable* currentMissionIndex = nullptr;
    float floatAmplitude = 0.25F, floatSpeed = 1;

    Vec3 _startPosition{0};
    int _missionIndex = 0;
    bool _isBroken = false;
};
REGISTER_COMPONENT(KeyCrateController);

}  // namespace game::chest_room
