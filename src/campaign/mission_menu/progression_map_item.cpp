/*
 * Draws one chapter of the campaign map as a cover that shrinks and a line that grows. Both Fill
 * overloads go through Set, which puts the item into its starting state at once; the longer one
 * then animates from there. The number of missions left is stored, so that the lock text can be
 * written again when the language changes.
 */
#include "campaign/mission_menu/progression_map_item.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"
#include "shell/util/fill_item.h"

namespace game::mission_menu {

REGISTER_COMPONENT(ProgressionMapItem);

namespace {

constexpr float FlashDelay = 1.8F;
constexpr float FlashFadeSeconds = 0.5F;
constexpr float FlashHoldSeconds = 0.2F;

}  // namespace

void ProgressionMapItem::Describe(Fields& fields) {
    fields.Child("completedImage", completedImage);
    fields.Child("frontFillItem", frontFillItem);
    fields.Child("line", line);
    fields.Child("pivotPoint", pivotPoint, ".");
    fields.Shared("lockedColor", lockedColor, "mapLockedColor");
    fields.Shared("unlockedColor", unlockedColor, "mapUnlockedColor");
    fields.Child("nameInfo", nameInfo);
    fields.Child("lockIcon", lockIcon);
    fields.Child("lockInfo", lockInfo);
}

void ProgressionMapItem::OnCreate() {
    Shared<EventChannel>("languageChanged").Listen(this, &ProgressionMapItem::WriteInfo);
}

void ProgressionMapItem::Set(float cover, float lineLength, bool isLocked) {
    // Earlier fills end first, or a delayed one could still run over the values set here.
    KillTweens(frontFillItem);
    KillTweens(line);
    frontFillItem->Fill(cover, 0);
    line->Fill(lineLength, 0);
    frontFillItem->fillImage->color = (isLocked ? lockedColor : unlockedColor)->Get();
    lockIcon->SetActive(isLocked);
    nameInfo->SetActive(!isLocked);
}

void ProgressionMapItem::Fill(float value, int remainingLevel) {
    Set(value, 1 - value, value >= 1);
    _remainingLevel = remainingLevel;
    WriteInfo();
}

void ProgressionMapItem::Fill(float pastValue, float currentValue, float nextValue, float duration, float delay) {
    // With 0.8, 0.7 and 0.6 the cover starts at 0.8 and the line at 0.3; the cover shrinks to 0.7,
    // and only then does the line grow to 0.4.
    Set(pastValue, 1 - currentValue, false);
    frontFillItem->Fill(currentValue, duration, delay);
    line->Fill(1 - nextValue, duration, duration + delay);
}

void ProgressionMapItem::WriteInfo() {
    lockInfo->SetText(
        FormatText("{0} {1}", _remainingLevel,
                   Translate(_remainingLevel <= 1 ? TEXT_KEY("mission_left") : TEXT_KEY("missions_left"))));
}

void ProgressionMapItem::Complete() {
    // The alpha to return to is read while the sequence is built, before the flash, so the image
    // ends as it began.
    Sequence(this)
        .AppendInterval(FlashDelay)
        .Append(TweenFade(this, *completedImage, 1, FlashFadeSeconds))
        .AppendInterval(FlashHoldSeconds)
        .Append(TweenFade(this, *completedImage, completedImage->color.a, FlashFadeSeconds));
}

}  // namespace game::mission_menu
