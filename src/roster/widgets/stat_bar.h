#pragma once

#include "shell/game.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game::widgets {

/// How a comparison of numbers looks, wherever one is shown.
class StatPanelConfiguration final : public DataAsset {
public:
    void Describe(Fields& fields) override;
    Color ColorOf(int difference) const;

    Color neutralColor, betterColor, worseColor;
    float fillDuration = 0.25F;
};

/// Compares two values of one statistic: the smaller as the front bar, the larger as the coloured bar behind it.
/// Place "roster/stat_bar".
class StatBar final : public Component {
public:
    void Describe(Fields& fields) override;
    /// With `isUpgrade` the text is the current value and the difference; without, the next value.
    void Fill(int currentStatValue, int nextStatValue, int minValue, int maxValue, bool isAnimated, bool isUpgrade);

private:
    void ShowText(int current, int next, bool isUpgrade);

    StatPanelConfiguration* statPanelConfiguration = nullptr;
    Ref<Image> frontBar, backBar;
    Ref<Text> statValue;
    Tween _sequence;
};

}  // namespace game::widgets
