#pragma once

// The finger, label, circle and focus frame that teach the controls in a level, and the lessons that use them. A
// lesson only watches the player: it ends when he runs on to the next cover.

#include "combat/player/character_state.h"
#include "shell/game.h"

namespace platform {
class Image;
class Rect;
class Text;
}  // namespace platform

namespace game::tutorials {

enum class Lesson { Rifle, Sniper, MachineGun };

/// What the player is asked to find before he is given the aim button. Null when the step has no enemy.
const Object* FirstTargetHead();

class LessonGuide final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Teaches finding the enemy, then one lesson at each cover. Its object is switched off after the last one, or
    /// when the level is won.
    void Teach(std::vector<Lesson> lessons);

private:
    void OnCreate() override;
    Routine Course(std::vector<Lesson> lessons);
    Routine FindEnemy();
    Routine ShootSequence(Lesson lesson);
    Routine PollUntil(std::function<bool()> condition);
    bool IsIn(player::CharacterState state) const { return characterState->Get() == state; }

    void ShowHoldPhase(Lesson lesson);
    void ShowAimPhase(Lesson lesson);
    void MoveFocus(Vec2 position, Vec2 size);
    void HideAll();
    /// Each replaces what the finger was doing.
    Tween MoveFinger(Vec2 to, float scale);
    void SweepFinger(float y);
    void LoopHold();

    Ref<Rect> finger, labelPlate, focusHole;
    Ref<Text> tutorialLabel;
    Ref<Object> circle;
    Ref<Image> focusArea;
    player::CharacterStateVariable* characterState = nullptr;
    BoolVariable* isAimOnEnemy = nullptr;

    Tween _fingerSequence;
};

}  // namespace game::tutorials
