/*
 * Types two lines of text one letter at a time with a key sound, leaves them up to be read, and
 * then hides the card. Show awaits WriteSequence once for each line, so the place starts only
 * after the day is complete.
 */
#include "campaign/tutorials/tutorial_page.h"

#include "platform/ui/text/markup.h"
#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"

namespace game::tutorials {

REGISTER_COMPONENT(TutorialPage);

namespace {

constexpr float LettersPerSecond = 25;
// Added to the 0.04 s that 25 letters per second give, so a letter takes 0.05 to 0.09 s and a
// blank three times that. The hesitation is drawn once for a line, not for each letter.
constexpr float LeastHesitation = 0.01F, MostHesitation = 0.05F;
constexpr float IntervalsPerBlank = 3;
constexpr float LineDelay = 0.5F;
constexpr float ReadingSeconds = 1.5F;
constexpr float HideDelay = 0.5F;

}  // namespace

void TutorialPage::Describe(Fields& fields) {
    fields.Child("dayText", dayText);
    fields.Child("locationText", locationText);
}

Routine TutorialPage::Show(std::string day, std::string location) {
    View().Show();
    // Both lines are emptied first, or an old place would stand there while the new day is typed.
    dayText->SetText({});
    locationText->SetText({});
    co_await WriteSequence(dayText, day, 0);
    co_await WriteSequence(locationText, location, LineDelay);
    co_await Seconds(ReadingSeconds);
    DelayedCall(this, HideDelay, [this] { Hide(); }).RealTime();
}

Routine TutorialPage::WriteSequence(Ref<Text> text, std::string data, float delay) {
    co_await Seconds(delay);
    const float interval = 1 / LettersPerSecond + GameRandom().Range(LeastHesitation, MostHesitation);
    // Each letter is due an interval after the last was due, not after the frame that wrote it, so that the line
    // takes as long at any frame rate.
    double due = Time::PreciseNow();
    for (std::string_view rest = data; !rest.empty();) {
        // TakeCode moves past one whole character, so the text is never cut inside a multi-byte
        // one. The views point into data, which is taken by value and therefore outlives each
        // wait.
        std::string_view after = rest;
        due += IsBlank(TakeCode(after)) ? interval * IntervalsPerBlank : interval;
        co_await Seconds(static_cast<float>(due - Time::PreciseNow()));
        rest = after;
        text->SetText(data.substr(0, data.size() - rest.size()));
        audio::SoundManager::PlaySoundEffect(SOUND_KEY("typewriter"));
    }
}

}  // namespace game::tutorials
