// The first target that a new player meets is marked, with a pointer over its head and an outline.

#include "campaign/levels/sub_step.h"
#include "combat/player/character_state.h"
#include "platform/render/model.h"

namespace game::tutorials {

using player::CharacterState;

namespace {

// The two differ by 90 degrees about the first axis, so a fallen dummy lies flat.
constexpr Vec3 Standing{0, 180, 0}, Fallen{90, 180, 0};
constexpr float RiseSeconds = 0.5F, FallSeconds = 0.25F;

/// Stands on the root of a target.
class TargetMarker : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("currentKillCount", currentKillCount);
        fields.Shared("currentMissionIndex", currentMissionIndex);
        fields.Shared("characterState", characterState);
        fields.Shared("health", health, "local:health");
        fields.Child("headPointer", headPointer);
    }

protected:
    virtual bool IsWanted() const { return true; }
    virtual void OnDeath() {}

private:
    // The pointer is hidden even when the marker is not wanted. Without a sub-step above it, or
    // when not wanted, it listens to nothing, so OnDeath is not called either.
    void OnCreate() override {
        headPointer->SetActive(false);
        auto* step = GetInParent<levels::SubStep>();
        if (step && IsWanted()) step->OnBegin.Listen(this, &TargetMarker::OnSubStepBegin);
    }

    // Health and player state are followed only from the start of the sub-step; the mark waits for
    // the next change of state after that.
    void OnSubStepBegin() {
        health->OnChanged.Listen(this, &TargetMarker::OnHealthChanged);
        characterState->OnChanged.Listen(this, &TargetMarker::OnPlayerStateChanged);
    }

    void OnPlayerStateChanged(CharacterState state) {
        // A target that is already dead must not be marked again when the player changes state.
        if (health->Get() <= 0) return;
        // Marks belong to the first mission before the first kill. With index 0 and no kills,
        // entering Cover turns them on; after one kill, the next change of state clears the
        // outline and ends the listening.
        if (currentMissionIndex->Get() > 0 || currentKillCount->Get() > 0) {
            SetOutlined(false);
            characterState->OnChanged.Remove(this);
        } else if (state == CharacterState::Cover || state == CharacterState::Aim) {
            headPointer->SetActive(true);
            SetOutlined(true);
        }
    }

    void OnHealthChanged(int value) {
        if (value > 0) return;
        headPointer->SetActive(false);
        SetOutlined(false);
        OnDeath();
    }

    void SetOutlined(bool isOn) {
        // A model may carry several outlines on its parts, so all those below the root are
        // switched together.
        for (auto* outline : GetAllInChildren<OutlineEffect>()) outline->SetEnabled(isOn);
    }

    IntVariable* currentKillCount = nullptr;
    IntVariable* currentMissionIndex = nullptr;
    player::CharacterStateVariable* characterState = nullptr;
    IntReference health;
    Ref<Object> headPointer;
};

}  // namespace

/// Marks an enemy of the first mission while the training is switched off.
class TutorialController final : public TargetMarker {
private:
    bool IsWanted() const override { return !Shared<BoolVariable>("NewTutorialEnabled").Get(); }
};
REGISTER_COMPONENT(TutorialController);

class TutorialDummyController final : public TargetMarker {
public:
    void Describe(Fields& fields) override {
        // Without the base call the shared variables and the head pointer would stay unbound.
        TargetMarker::Describe(fields);
        fields.Child("meshTransform", meshTransform, "Mesh");
    }

    // The tween is kept so that OnDeath can stop it. With a delay of 3 the dummy is upright 3.5 s
    // after the call.
    void Rise(float delay) { _rise = TweenRotate(this, *meshTransform, Euler(Standing), RiseSeconds).SetDelay(delay); }

private:
    void OnDeath() override {
        // Must come before the fall: a dummy hit while it waits or rises would otherwise have two
        // tweens turning the same mesh, and could stand up again.
        _rise.Kill();
        TweenRotate(this, *meshTransform, Euler(Fallen), FallSeconds);
    }

    Ref<Object> meshTransform;
    Tween _rise;
};
REGISTER_COMPONENT(TutorialDummyController);

/// Stands the dummy below it up, some time after the player has set out for its cover.
class TutorialDummyInfo final : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("delay", delay); }

private:
    void OnCreate() override {
        auto* step = GetInParent<levels::SubStep>();
        if (!step) return;
        step->OnBegin.Listen(this, [this] {
            // Looks the dummy up when the step begins and raises a single one.
            if (auto* dummy = GetInChildren<TutorialDummyController>()) dummy->Rise(delay);
        });
    }

    float delay = 3;
};
REGISTER_COMPONENT(TutorialDummyInfo);

}  // namespace game::tutorials
