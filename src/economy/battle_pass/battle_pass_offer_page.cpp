/*
 * Offers the premium path and switches it on when the player takes it. Show fills in the season
 * name and starts a routine that reveals the lines one by one. Taking the offer sets the shared
 * premium flag, saves at once and closes the page; the skip and background buttons close it
 * without a change.
 */
#include "economy/battle_pass/battle_pass_offer_page.h"

#include "economy/battle_pass/battle_pass_system.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"

namespace game::battle_pass {

REGISTER_COMPONENT(BattlePassOfferPage);

void BattlePassOfferPage::Describe(Fields& fields) {
    fields.Shared("battlePassSystem", battlePassSystem);
    fields.Child("seasonNameText", seasonNameText);
    fields.Child("infoList", infoList);
    fields.Child("skipButton", skipButton);
    fields.Child("skipButtonText", skipButtonText, "SkipButton/Label");
    fields.Child("backgroundButton", backgroundButton, "Dim");
    fields.Child("takeButton", takeButton);
}

void BattlePassOfferPage::OnCreate() {
    skipButton->onClick.Listen(this, &BattlePassOfferPage::Hide);
    backgroundButton->onClick.Listen(this, &BattlePassOfferPage::Hide);
    takeButton->onClick.Listen(this, &BattlePassOfferPage::Take);
    // The pass it unlocks is that of the season that runs.
    battlePassSystem->OnSeasonCreated.Listen(this,
                                             [this] { seasonNameText->SetText(battlePassSystem->GetSeasonName()); });
}

void BattlePassOfferPage::Show(std::string seasonName, bool openWithButton) {
    View().Show();
    seasonNameText->SetText(std::move(seasonName));
    skipButtonText->SetKey(openWithButton ? TEXT_KEY("close") : TEXT_KEY("skip"));
    // A reveal left over from an earlier Show would otherwise run beside the new one and switch
    // the same lines.
    StopAllRoutines();
    StartRoutine(ShowLines());
}

Routine BattlePassOfferPage::ShowLines() {
    constexpr float FirstDelay = 0.2F, Interval = 0.5F, PopScale = 1.1F, PopDuration = 0.2F;
    skipButton->GetObject().SetActive(false);
    for (Object* line : infoList->Children()) line->SetActive(false);
    co_await Seconds(FirstDelay);
    for (Object* line : infoList->Children()) {
        line->SetActive(true);
        line->SetLocalScale(PopScale);
        TweenScale(this, *line, 1, PopDuration);
        co_await Seconds(Interval);
    }
    skipButton->GetObject().SetActive(true);
}

void BattlePassOfferPage::Take() {
    audio::SoundManager::PlaySoundEffect(SOUND_KEY("coin_reward"));
    // Set before the save, since SaveData reads the flag from this variable.
    battlePassSystem->hasPremiumPass->Set(true);
    battlePassSystem->SaveData(true);
    Hide();
}

}  // namespace game::battle_pass
