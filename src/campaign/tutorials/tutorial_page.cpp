#include "campaign/tutorials/tutorial_page.h"

#include <cctype>

#include "platform/ui/ui.h"
#include "shell/audio/sound_manager.h"

namespace game::tutorials {

REGISTER_COMPONENT(TutorialPage);

namespace {

constexpr float LettersPerSecond = 25;
constexpr float LeastHesitation = 0.01F, MostHesitation = 0.05F;
constexpr float IntervalsPerBlank = 3;
constexpr float LineDelay = 0.5F;
constexpr float ReadingSeconds = 1.5F;
constexpr float HideDelay = 0.5F;

bool ContinuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

/// Also the spaces that keep words together, as French puts before its marks.
bool StartsWithBlank(std::string_view text) {
    constexpr std::array<std::string_view, 3> WideBlanks{"\u00A0", "\u2009", "\u202F"};
    return (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) ||
           std::ranges::any_of(WideBlanks, [text](std::string_view blank) { return text.starts_with(blank); });
}

}  // namespace

void TutorialPage::Describe(Fields& fields) {
    fields.Child("dayText", dayText);
    fields.Child("locationText", locationText);
}

Routine TutorialPage::Show(std::string day, std::string location) {
    View().Show();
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
    for (std::size_t typed = 0; typed < data.size();) {
        co_await Seconds(StartsWithBlank(std::string_view(data).substr(typed)) ? interval * IntervalsPerBlank
                                                                               : interval);
        do {
            ++typed;
        } while (ContinuesCharacter(data[typed]));
        text->SetText(data.substr(0, typed));
        audio::SoundManager::PlaySoundEffect(SOUND_KEY("typewriter"));
    }
}

}  // namespace game::tutorials
