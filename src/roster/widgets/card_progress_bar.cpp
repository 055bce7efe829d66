/*
 * Draws an item's card count as a bar that fills, changes colour and calls for an upgrade once
 * enough cards are there. Show and ShowMaxLevel both set the text, the fill and the upgrade look,
 * and they share _fill, the one running animation. Each kills it first, so the latest call decides
 * what the bar ends up showing.
 */
#include "roster/widgets/card_progress_bar.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"

namespace game::widgets {

REGISTER_COMPONENT(CardProgressBar);

namespace {
constexpr float StepSeconds = 0.2F;
}

void CardProgressBar::Describe(Fields& fields) {
    fields.Shared("cardUpgradeInfoColor", cardUpgradeInfoColor);
    fields.Shared("cardDefaultInfoColor", cardDefaultInfoColor);
    fields.Child("cardsText", cardsText, "Label");
    fields.Child("cardFillImage", cardFillImage, "Fill");
    fields.Child("fillImageShiny", fillImageShiny, "Fill");
    fields.Child("upgradeIcon", upgradeIcon);
}

void CardProgressBar::Show(int current, int target, std::string countText, Motion motion) {
    const bool isComplete = current >= target;
    cardsText->SetText(isComplete ? Translate(TEXT_KEY("upgrade")) : std::move(countText));
    SetUpgradeLook(isComplete);

    // With 3 of 12 cards the fill is 0.25, and surplus cards stop at 1. The test for 0 avoids a
    // division by zero.
    const float fill = target == 0 ? 0 : Clamp01(static_cast<float>(current) / static_cast<float>(target));
    // A jump sets the fill at once, which leaves the tween below no distance to cover. The colour
    // still fades, after the 0.2 seconds of that step.
    if (motion == Motion::Jump) cardFillImage->fillAmount = fill;
    const Color color = (fill >= 1 ? cardUpgradeInfoColor : cardDefaultInfoColor)->Get();
    _fill.Kill();
    _fill = Sequence(this)
                .Append(TweenFill(this, *cardFillImage, fill, StepSeconds))
                .Append(TweenColor(this, *cardFillImage, color, StepSeconds));
}

void CardProgressBar::ShowMaxLevel() {
    _fill.Kill();
    cardsText->SetKey(TEXT_KEY("max_level"));
    cardFillImage->fillAmount = 1;
    cardFillImage->color = cardUpgradeInfoColor->Get();
    // At the top level there is nothing left to upgrade, so the icon and the shine go off although
    // the bar is full.
    SetUpgradeLook(false);
}

void CardProgressBar::SetUpgradeLook(bool isOn) {
    upgradeIcon->SetActive(isOn);
    if (isOn) {
        fillImageShiny->Play();
    } else {
        fillImageShiny->Stop();
    }
}

}  // namespace game::widgets
