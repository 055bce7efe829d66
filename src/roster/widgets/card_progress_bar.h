#pragma once

#include "shell/game.h"

namespace platform {
class Image;
class Shine;
class Text;
}  // namespace platform

namespace game::widgets {

/// How many cards an item has towards its next level. Place "widgets/card_bar".
class CardProgressBar final : public Component {
public:
    enum class Motion { Jump, Grow };

    void Describe(Fields& fields) override;

    /// `countText` shows while cards are missing; after that it calls for the upgrade.
    void Show(int current, int target, std::string countText, Motion motion);
    void ShowMaxLevel();

private:
    void SetUpgradeLook(bool isOn);

    Variable<Color>* cardUpgradeInfoColor = nullptr;
    Variable<Color>* cardDefaultInfoColor = nullptr;
    Ref<Text> cardsText;
    Ref<Image> cardFillImage;
    Ref<Shine> fillImageShiny;
    Ref<Object> upgradeIcon;

    Tween _fill;
};

}  // namespace game::widgets
