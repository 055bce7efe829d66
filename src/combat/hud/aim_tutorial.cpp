/*
 * Guides the player through aiming with an animated hand. The level events switch the whole object
 * on and off, while Update picks what the hand shows from the character state. Finishing a level
 * clears the shared hasAimTutorial flag, which ends the tutorial.
 */
#include "combat/player/character_state.h"
#include "platform/animation/animator.h"

namespace game::hud {

using player::CharacterState;

/// A hand that shows, for one level, how to hold the aim button and then to drag.
class AimTutorial final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Shared("hasAimTutorial", hasAimTutorial);
        fields.Shared("tutorialHand", tutorialHand);
        fields.Shared("aimOnTarget", aimOnTarget);
        fields.Shared("characterState", characterState);
        fields.Shared("levelCreateEvent", levelCreateEvent);
        fields.Shared("levelCompleteEvent", levelCompleteEvent, "levelCompletedEvent");
        fields.Child("animator", animator);
        fields.Child("aimInfo", aimInfo);
    }

private:
    void OnStart() override {
        // Hidden before the check, so that a tutorial that is not wanted stays hidden and listens
        // to nothing.
        GetObject().SetActive(false);
        if (!tutorialHand->Get() || !hasAimTutorial->Get()) return;
        // The flag is read again at each level, since completing one clears it: the next level
        // then leaves the object hidden.
        levelCreateEvent->Listen(this, [this] { GetObject().SetActive(hasAimTutorial->Get()); });
        levelCompleteEvent->Listen(this, [this] {
            GetObject().SetActive(false);
            hasAimTutorial->Set(false);
        });
    }

    void Update() override {
        const bool isInCover = characterState->Get() == CharacterState::Cover;
        // Once the aim is on a target there is nothing left to teach, and the hand goes away until
        // the aim slips off.
        const bool isSearching = characterState->Get() == CharacterState::Aim && !aimOnTarget->Get();
        aimInfo->SetActive(isInCover);
        animator->GetObject().SetActive(isInCover || isSearching);
        // Step 0 belongs to cover and step 1 to the search for a target. In other states 1 is set
        // as well, but the animator's object is then inactive.
        animator->SetFloat("step", isInCover ? 0 : 1);
    }

    BoolVariable* hasAimTutorial = nullptr;
    BoolVariable* tutorialHand = nullptr;
    BoolVariable* aimOnTarget = nullptr;
    player::CharacterStateVariable* characterState = nullptr;
    IntEventChannel* levelCreateEvent = nullptr;
    EventChannel* levelCompleteEvent = nullptr;
    Ref<Animator> animator;
    Ref<Object> aimInfo;
};
REGISTER_COMPONENT(AimTutorial);

}  // namespace game::hud
