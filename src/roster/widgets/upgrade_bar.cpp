/*
 * Shows a level as a row of pips. Init clones a hidden template until the row is full, and
 * UpdateView then gives each clone a state, which the clone turns into a steady line, a blinking
 * background or neither. Init has to come before UpdateView, which needs both the clones and the
 * stored maximum.
 */
#include "roster/widgets/upgrade_bar.h"

#include "platform/ui/ui.h"

namespace game::widgets {

REGISTER_COMPONENT(UpgradeBarItem);
REGISTER_COMPONENT(UpgradeBar);

namespace {
constexpr float BlinkColorSeconds = 0.25F, BlinkSeconds = 0.75F;
}

void UpgradeBarItem::Describe(Fields& fields) {
    fields.Child("background", background);
    fields.Child("line", line);
    fields.Require("currentItemColor", currentItemColor);
}

void UpgradeBarItem::OnCreate() {
    _shownAlpha = background->color.a;
}

void UpgradeBarItem::Init() {
    SetState(State::Disable);
    GetObject().SetActive(true);
}

void UpgradeBarItem::SetState(State state) {
    // The fade of an earlier blink loops forever, so it has to end before the pip takes its new
    // state.
    KillTweens(background.Get());
    background->SetEnabled(state == State::Blink);
    line->SetActive(state == State::Active);
    if (state != State::Blink) return;
    // The colour comes in while the alpha blinks, so it leaves the alpha alone.
    Graphic& graphic = *background;
    // A blink cut short, as when another item of a different level was selected, left it nearly transparent.
    graphic.color = graphic.color.WithAlpha(_shownAlpha);
    TweenTo(
        this, [&graphic] { return graphic.color; },
        [&graphic](Color now) { graphic.color = now.WithAlpha(graphic.color.a); }, currentItemColor, BlinkColorSeconds)
        .SetTarget(&graphic);
    TweenFade(this, graphic, 0, BlinkSeconds).SetLoops(Tween::Forever, LoopType::Yoyo);
}

void UpgradeBar::Describe(Fields& fields) {
    fields.Child("contentParent", contentParent, ".");
    fields.Child("barItem", barItem);
    fields.Add("visualStepCount", visualStepCount);
}

void UpgradeBar::Init(int maxLevel) {
    _maxLevel = maxLevel;
    barItem->GetObject().SetActive(false);
    // Counts the clones already made, so a second Init adds none.
    while (std::ssize(_barItems) < visualStepCount) {
        _barItems.emplace_back(InstantiateLike(barItem->GetObject(), contentParent)->Get<UpgradeBarItem>())->Init();
    }
}

void UpgradeBar::UpdateView(int level) {
    using State = UpgradeBarItem::State;
    // With 5 steps, level 7 gives 2: pips 0 and 1 are lit, pip 2 blinks and the rest are off.
    // Level 10 gives 0, so only the first pip blinks, unless 10 is the maximum: then all five are
    // lit and none blinks.
    const int reached = level == _maxLevel ? visualStepCount : level % visualStepCount;
    for (int pip = 0; UpgradeBarItem * item : _barItems) {
        item->SetState(pip < reached ? State::Active : pip == reached ? State::Blink : State::Disable);
        ++pip;
    }
}

}  // namespace game::widgets
