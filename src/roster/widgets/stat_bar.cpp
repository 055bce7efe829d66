/*
 * Shows a statistic next to the value it would change to, as two overlaid bars and a text. Fill
 * writes the text through ShowText, turns both values into shares of the range and then sets or
 * animates the bars. The colours and the duration come from the shared StatPanelConfiguration,
 * where a higher number always counts as better.
 */
#include "roster/widgets/stat_bar.h"

#include "platform/ui/ui.h"

#include <fmt/format.h>

namespace game::widgets {

REGISTER_ASSET(StatPanelConfiguration);
REGISTER_COMPONENT(StatBar);

namespace {

constexpr float SmallestMove = 0.01F;
constexpr float PauseBetweenBars = 0.2F;

// A value of 30 between 20 and 60 gives 0.25. An empty or reversed range gives 0 instead of a
// division by zero.
float Share(int value, int min, int max) {
    return max > min ? Clamp(static_cast<float>(value - min) / static_cast<float>(max - min), 0.0F, 1.0F) : 0;
}

// Wraps the text in a rich text colour tag and leaves out alpha. Channels are expected between 0
// and 1: (1, 0.2, 0) becomes #FF3300.
std::string Coloured(Color color, const std::string& text) {
    const auto byte = [](float channel) { return RoundToInt(channel * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), text);
}

}  // namespace

void StatPanelConfiguration::Describe(Fields& fields) {
    fields.Require("neutralColor", neutralColor);
    fields.Require("betterColor", betterColor);
    fields.Require("worseColor", worseColor);
    fields.Add("fillDuration", fillDuration);
}

Color StatPanelConfiguration::ColorOf(int difference) const {
    if (difference == 0) return neutralColor;
    return difference > 0 ? betterColor : worseColor;
}

void StatBar::Describe(Fields& fields) {
    fields.Shared("statPanelConfiguration", statPanelConfiguration);
    fields.Child("frontBar", frontBar);
    fields.Child("backBar", backBar);
    fields.Child("statValue", statValue);
}

void StatBar::Fill(int currentStatValue, int nextStatValue, int minValue, int maxValue, bool isAnimated,
                   bool isUpgrade) {
    ShowText(currentStatValue, nextStatValue, isUpgrade);
    // Going from 40 to 55 on a range of 0 to 100 gives 0.4 in front and 0.55 behind. Going from 55
    // to 40 gives the same bars, so only the colour and the text tell a gain from a loss.
    const float front = Share(std::min(currentStatValue, nextStatValue), minValue, maxValue);
    const float back = Share(std::max(currentStatValue, nextStatValue), minValue, maxValue);

    // Must come before the direct assignment too, or an older animation would overwrite it.
    _sequence.Kill();
    if (!isAnimated) {
        frontBar->fillAmount = front;
        backBar->fillAmount = back;
        return;
    }
    const float duration = statPanelConfiguration->fillDuration;
    _sequence = Sequence(this);
    // A bar that is already within a hundredth of its goal is left out, and with the front bar
    // goes the pause, so the back bar does not start late for no visible reason.
    if (std::abs(frontBar->fillAmount - front) > SmallestMove) {
        _sequence.Append(TweenFill(this, *frontBar, front, duration)).AppendInterval(PauseBetweenBars);
    }
    if (std::abs(backBar->fillAmount - back) > SmallestMove)
        _sequence.Append(TweenFill(this, *backBar, back, duration));
}

void StatBar::ShowText(int current, int next, bool isUpgrade) {
    // Equal values give bars of equal length, so the back bar has no part to show and its old
    // colour can stay.
    if (next == current) return statValue->SetText(std::to_string(current));

    const Color color = statPanelConfiguration->ColorOf(next - current);
    backBar->color = color;
    // From 40 to 55 an upgrade reads "40 +15", with only the difference coloured; otherwise it
    // reads "55", coloured whole.
    statValue->SetText(isUpgrade ? fmt::format("{} {}", current, Coloured(color, fmt::format("{:+}", next - current)))
                                 : Coloured(color, std::to_string(next)));
}

}  // namespace game::widgets
