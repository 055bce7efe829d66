/*
 * Leads the player through shooting lessons with a moving finger, a label and a focus area. Teach
 * starts the Course coroutine, which waits for the level to be played and for the player's ready
 * state, then runs ShootSequence for each lesson, with FindEnemy ahead of the first one only.
 * Progress is read by polling characterState and the camera, not from input. The finger's motion
 * lives in _fingerSequence, which MoveFinger, SweepFinger and LoopHold replace in turn. The object
 * is switched off when the course or the level ends.
 */
#include "campaign/tutorials/lesson_guide.h"

#include "campaign/levels/level_controller.h"
#include "campaign/levels/level_step.h"
#include "campaign/levels/step_controller.h"
#include "combat/consumables/consumable_view.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/hud/aim_button_view.h"
#include "combat/hud/game_hud_manager.h"
#include "combat/hud/reload_button.h"
#include "combat/machine_gun/machine_gun_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"

namespace game::tutorials {

REGISTER_COMPONENT(LessonGuide);

using player::CharacterState;
using ui::PanelManager;

namespace {

constexpr float PollSeconds = 0.1F;
constexpr float MoveSeconds = 0.2F;
constexpr float FocusAlpha = 0.5F;
/// The cosine of about 3.6 degrees.
constexpr float FoundCosine = 0.998F;

constexpr Vec2 FindFocus{0, 50}, FindFocusSize{1080, 1650};
constexpr Vec2 HoldFocus{0, -850}, HoldFocusSize{1080, 555};
/// The hold label clears the "Reloading" line above the aim button, which a gun post shows while it reloads.
constexpr Vec2 AimLabel{0, 600}, HoldLabel{0, -600};

constexpr float SweepReach = 350, SweepSeconds = 1;
constexpr float FindSweepHeight = -560, AimSweepHeight = -360;
constexpr Vec2 HoldPoint{0, -1000}, HoldSway{100, 0};
constexpr float LiftedScale = 2;
constexpr float SwaySeconds = 0.25F, HoldPause = 1;

void ForceHideReloadButton() {
    if (auto* button = PanelManager::Get<hud::GameHudManager>()->GetInChildren<hud::ReloadButton>(true)) {
        button->SetForceHide(true);
    }
}

void ForceHideAimButton(bool isHidden) {
    PanelManager::Get<hud::AimButtonView>()->SetForceHideState(isHidden);
}

}  // namespace

// Null when the step has no targets or the first one is gone, which FindEnemy takes as found.
const Object* FirstTargetHead() {
    const auto& targets = levels::LevelController::Instance()->GetStepController().CurrentStep()->Targets();
    return targets.empty() || !targets.front() ? nullptr : targets.front()->viewReceiver->headPoint.Get();
}

void LessonGuide::Describe(Fields& fields) {
    fields.Child("finger", finger);
    fields.Child("labelPlate", labelPlate);
    fields.Child("tutorialLabel", tutorialLabel);
    fields.Child("circle", circle);
    fields.Child("focusArea", focusArea);
    fields.Child("focusHole", focusHole);
    fields.Shared("characterState", characterState);
    fields.Shared("isAimOnEnemy", isAimOnEnemy, "aimOnTarget");
}

void LessonGuide::OnCreate() {
    HideAll();
    Shared<EventChannel>("levelCompletedEvent").Listen(this, [this] { GetObject().SetActive(false); });
}

void LessonGuide::Teach(std::vector<Lesson> lessons) {
    ForceHideReloadButton();
    StartRoutine(Course(std::move(lessons)));
}

Routine LessonGuide::Course(std::vector<Lesson> lessons) {
    // Until the level is played, the state may be the one that the last level ended in.
    co_await Until([] { return Shared<BoolVariable>("isPlaying").Get(); });
    for (bool isFirst = true; const Lesson lesson : lessons) {
        // A gun lesson starts at the mounted gun, the others in cover.
        const auto ready = lesson == Lesson::MachineGun ? CharacterState::MachineGunIdle : CharacterState::Cover;
        co_await Until([this, ready] { return IsIn(ready); });
        TweenFade(this, *focusArea, FocusAlpha, MoveSeconds);
        if (std::exchange(isFirst, false)) co_await FindEnemy();
        co_await ShootSequence(lesson);
        HideAll();
    }
    GetObject().SetActive(false);
}

Routine LessonGuide::PollUntil(std::function<bool()> condition) {
    while (!condition()) co_await Seconds(PollSeconds);
}

Routine LessonGuide::FindEnemy() {
    PanelManager::Get<consumables::ConsumableView>()->Hide();
    ForceHideAimButton(true);
    MoveFocus(FindFocus, FindFocusSize);
    circle->SetActive(true);
    finger->GetObject().SetActive(true);
    finger->SetAnchoredPosition({-SweepReach, FindSweepHeight});
    SweepFinger(FindSweepHeight);
    labelPlate->GetObject().SetActive(true);
    labelPlate->SetAnchoredPosition(AimLabel);
    tutorialLabel->SetKey(TEXT_KEY("aim_enemy"));

    // The dot product of two unit vectors is the cosine of their angle: 3 degrees give 0.9986 and
    // pass, 5 degrees give 0.9962 and do not. The head is looked up at each poll, so a change of
    // target is followed, and a missing one ends the wait instead of holding the course for good.
    co_await PollUntil([] {
        const Object* head = FirstTargetHead();
        const Object& eye = Camera::Main()->GetObject();
        return !head || glm::dot(eye.Forward(), Normalized(head->Position() - eye.Position())) > FoundCosine;
    });
}

// Alternates between the hold hint and the aim hint as the player presses and lets go, until the
// character runs. If it runs already, the loop is skipped and the last line alone gives back the
// aim button that FindEnemy hid.
Routine LessonGuide::ShootSequence(Lesson lesson) {
    const auto action = lesson == Lesson::MachineGun ? CharacterState::MachineGunFire : CharacterState::Aim;
    while (!IsIn(CharacterState::Running)) {
        ShowHoldPhase(lesson);
        co_await PollUntil([this, action] { return IsIn(action) || IsIn(CharacterState::Running); });
        auto* gun = machine_gun::MachineGunController::Instance();
        // Filled each time the wait ends, so each burst of the lesson starts with a full magazine.
        if (gun && lesson == Lesson::MachineGun) gun->SetFullMagazine();
        if (!IsIn(action)) break;

        ShowAimPhase(lesson);
        while (IsIn(action)) {
            if (lesson == Lesson::Sniper)
                tutorialLabel->SetKey(isAimOnEnemy->Get() ? TEXT_KEY("release_shoot") : TEXT_KEY("aim_enemy"));
            co_await Seconds(PollSeconds);
        }
    }
    ForceHideAimButton(false);
}

void LessonGuide::ShowHoldPhase(Lesson lesson) {
    ForceHideReloadButton();
    ForceHideAimButton(false);
    MoveFocus(HoldFocus, HoldFocusSize);
    circle->SetActive(false);
    finger->GetObject().SetActive(true);
    // The loop starts on completion, as it takes over _fingerSequence from the move that must end
    // first.
    MoveFinger(HoldPoint, LiftedScale).OnComplete([this] { LoopHold(); });
    labelPlate->GetObject().SetActive(true);
    TweenAnchoredPosition(this, *labelPlate, HoldLabel, MoveSeconds);
    switch (lesson) {
        case Lesson::Sniper: tutorialLabel->SetKey(TEXT_KEY("aim_tutorial")); break;
        case Lesson::MachineGun: tutorialLabel->SetKey(TEXT_KEY("hold_gun")); break;
        case Lesson::Rifle: tutorialLabel->SetKey(TEXT_KEY("hold_shoot")); break;
    }
}

void LessonGuide::ShowAimPhase(Lesson lesson) {
    // Goes to the left end first, because the sweep's first leg runs to the right.
    MoveFinger({-SweepReach, AimSweepHeight}, 1).OnComplete([this] { SweepFinger(AimSweepHeight); });
    TweenAnchoredPosition(this, *labelPlate, AimLabel, MoveSeconds);
    // A mounted gun climbs as it fires, which the hand weapons do not.
    tutorialLabel->SetKey(lesson == Lesson::MachineGun ? TEXT_KEY("aim_gun") : TEXT_KEY("aim_enemy"));
    focusArea->GetObject().SetActive(false);
}

void LessonGuide::MoveFocus(Vec2 position, Vec2 size) {
    focusArea->GetObject().SetActive(true);
    TweenAnchoredPosition(this, *focusHole, position, MoveSeconds);
    TweenSize(this, *focusHole, size, MoveSeconds);
}

// Ends the endless finger loops before the parts go. The focus area is only faded, and Course
// fades it in again for the next lesson.
void LessonGuide::HideAll() {
    _fingerSequence.Kill();
    TweenFade(this, *focusArea, 0, MoveSeconds);
    for (Object* part : {&finger->GetObject(), &labelPlate->GetObject(), circle.Get()}) part->SetActive(false);
}

// Moves for 0.2 seconds and then scales for 0.2, and returns the sequence so that callers can hang
// the next motion on its end.
Tween LessonGuide::MoveFinger(Vec2 to, float scale) {
    _fingerSequence.Kill();
    _fingerSequence = Sequence(this)
                          .Append(TweenAnchoredPosition(this, *finger, to, MoveSeconds).SetEase(Ease::InSine))
                          .Append(TweenScale(this, finger->GetObject(), scale, MoveSeconds));
    return _fingerSequence;
}

// Two legs of a second each: to 350, then back to -350. There is no Kill here, so an earlier
// sequence must be over by the time of the call.
void LessonGuide::SweepFinger(float y) {
    _fingerSequence = Sequence(this).SetLoops(Tween::Forever);
    for (const float x : {SweepReach, -SweepReach}) {
        _fingerSequence.Append(TweenAnchoredPosition(this, *finger, {x, y}, SweepSeconds).SetEase(Ease::InSine));
    }
}

void LessonGuide::LoopHold() {
    const auto sway = [this](Vec2 to, float seconds) {
        return TweenAnchoredPosition(this, *finger, to, seconds).SetEase(Ease::InSine);
    };
    // One round takes 2.25 seconds: 0.25 to shrink, 0.25 to the left, 0.5 to the right, 0.25 back
    // and 1 of rest. The middle leg covers 200 units against 100, hence its double time.
    _fingerSequence = Sequence(this)
                          .Append(TweenScale(this, finger->GetObject(), 1, SwaySeconds).SetEase(Ease::OutSine))
                          .Append(sway(HoldPoint - HoldSway, SwaySeconds))
                          .Append(sway(HoldPoint + HoldSway, 2 * SwaySeconds))
                          .Append(sway(HoldPoint, SwaySeconds))
                          .AppendInterval(HoldPause)
                          .SetLoops(Tween::Forever);
}

}  // namespace game::tutorials
