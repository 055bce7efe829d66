// With the training switched off, two missions teach what it would have: the first the rifle, the fifth the sniper.

#include "campaign/tutorials/lesson_guide.h"
#include "platform/animation/animator.h"
#include "platform/ui/ui.h"

namespace game::tutorials {

using player::CharacterState;

namespace {

// The index must match exactly, so a lesson belongs to one mission and does not return in later
// ones. Indices count from zero: a start index of 4 is the fifth mission.
bool IsLessonDue(int startIndex) {
    return Shared<IntVariable>("currentMissionIndex").Get() == startIndex &&
           !Shared<BoolVariable>("NewTutorialEnabled").Get();
}

}  // namespace

class FireOnAimTutorial final : public Component {
private:
    static constexpr int StartIndex = 0;

    void OnStart() override {
        // Leaves before Teach is called, so in other missions no lesson is started.
        if (!IsLessonDue(StartIndex)) return GetObject().SetActive(false);
        Get<LessonGuide>()->Teach({Lesson::Rifle, Lesson::Rifle});
    }
};
REGISTER_COMPONENT(FireOnAimTutorial);

class FireOnReleaseTutorial final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("finger", finger);
        fields.Child("labelPlate", labelPlate);
        fields.Child("tutorialLabel", tutorialLabel);
        fields.Child("animator", animator, ".");
        fields.Child("circle", circle);
        fields.Shared("characterState", characterState);
        fields.Shared("isAimOnEnemy", isAimOnEnemy, "aimOnTarget");
        fields.Shared("currentKillCount", currentKillCount);
        fields.Shared("isPlaying", isPlaying);
    }

private:
    static constexpr int StartIndex = 4;
    /// The values of the animator's "step".
    enum class Step { Hold, Aim, Release };

    void OnStart() override {
        if (!IsLessonDue(StartIndex)) GetObject().SetActive(false);
    }

    // The step is worked out anew each frame from the two shared variables and nothing is
    // remembered, so a player who drops back into cover sees the Hold step again. For example, Aim
    // with isAimOnEnemy false gives Step::Aim: the circle shows and the plate does not. Once the
    // aim is on an enemy, the two swap and the label reads RELEASE.
    void Update() override {
        const bool isAiming = characterState->Get() == CharacterState::Aim;
        // Any state but Cover and Aim, such as running, hides the prompts without ending the
        // lesson.
        const bool isShown = isPlaying->Get() && (isAiming || characterState->Get() == CharacterState::Cover);
        const Step step = !isAiming ? Step::Hold : (isAimOnEnemy->Get() ? Step::Release : Step::Aim);
        animator->SetInt("step", static_cast<int>(step));
        finger->SetActive(isShown);
        circle->SetActive(isShown && step == Step::Aim);
        labelPlate->SetActive(isShown && step != Step::Aim);
        tutorialLabel->SetText(step == Step::Hold ? "HOLD" : "RELEASE");
        // The kill count matters only while the prompts are shown, so a value above 0 outside play
        // does not end the lesson.
        if (isShown && currentKillCount->Get() > 0) GetObject().SetActive(false);
    }

    Ref<Object> finger, labelPlate, circle;
    Ref<Text> tutorialLabel;
    Ref<Animator> animator;
    player::CharacterStateVariable* characterState = nullptr;
    BoolVariable* isAimOnEnemy = nullptr;
    IntVariable* currentKillCount = nullptr;
    BoolVariable* isPlaying = nullptr;
};
REGISTER_COMPONENT(FireOnReleaseTutorial);

}  // namespace game::tutorials
