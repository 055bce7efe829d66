/*
 * Shows pop-ups above an enemy: the running total of his damage, driven by his health variable,
 * and the special kinds of a hit, passed in by HitInfoBuilder. Each pop-up is created on first use
 * and then reused, with its animation restarted for each new text.
 */
#include "combat/hits/hit_info_controller.h"

#include "combat/hits/damage_receiver.h"
#include "platform/services/localization.h"
#include "platform/ui/ui.h"

namespace game::hits {

REGISTER_COMPONENT(HitInfoItem);
REGISTER_COMPONENT(HitInfoController);

namespace {

constexpr float JumpScale = 1.25F;
constexpr float JumpDuration = 0.15F;
constexpr float FadeDelay = 1.7F;
constexpr float FadeDuration = 0.3F;
// Longer than the 2 seconds a pop-up takes to wait and fade, so the last one is seen to its end.
constexpr float LingerAfterDeath = 2.5F;

}  // namespace

void HitInfoItem::Describe(Fields& fields) {
    fields.Child("infoText", infoText);
    fields.Child("canvasGroup", canvasGroup, ".");
}

Tween HitInfoItem::Pop(std::string text) {
    infoText->SetText(std::move(text));
    // An old fade left running would go on dimming the new text.
    _fade.Kill();
    _jump.Kill();
    canvasGroup->alpha = 1;
    // Only the label inside is scaled; the item itself keeps its size.
    Object& label = *GetObject().Child(0);
    _jump = Sequence(this)
                .Append(TweenScale(this, label, JumpScale, JumpDuration))
                .Append(TweenScale(this, label, 1.0F, JumpDuration));
    _fade = TweenFade(this, *canvasGroup, 0, FadeDuration).SetDelay(FadeDelay);
    return _fade;
}

void HitInfoController::Describe(Fields& fields) {
    fields.Require("health", health);
    fields.Child("hitInfoPivot", hitInfoPivot);
    fields.Child("damageInfoPivot", damageInfoPivot);
}

void HitInfoController::OnStart() {
    health->OnChangedFrom.Listen(this, &HitInfoController::OnHealthChangeEvent);
}

void HitInfoController::OnHealthChangeEvent(int before, int now) {
    // Healing shows nothing and leaves the total as it is.
    if (now >= before) return;
    if (!_activeDamageInfoItem) {
        _activeDamageInfoItem = Instantiate<HitInfoItem>("HitInfo/DamageInfoCanvas", damageInfoPivot);
    }
    // The total stays at the largest int instead of overflowing.
    _shownDamage = SaturatingAdd(_shownDamage, before - now);
    // The total is cleared only when a fade runs to its end, and each new hit stops the last fade.
    // Hits of 30 and 20 a second apart show 30 and then 50; three seconds apart they show 30 and
    // then 20.
    _activeDamageInfoItem->Pop(std::to_string(_shownDamage)).SetTarget(this).OnComplete([this] { _shownDamage = 0; });
    if (now > 0) return;

    // The anchors are given up below, so no later change of health may come back here.
    health->OnChangedFrom.Remove(this);
    for (Object* anchor : {hitInfoPivot.Get(), damageInfoPivot.Get()}) {
        // Detached first, or the anchors would go with the enemy's body.
        anchor->SetParent(nullptr);
        anchor->Destroy(LingerAfterDeath);
    }
}

void HitInfoController::ShowHitInfo(std::string hitText) {
    // Empty once the anchor is destroyed after his death; until then a late text still appears.
    if (!hitInfoPivot) return;
    if (!_activeHitInfoItem) _activeHitInfoItem = Instantiate<HitInfoItem>("HitInfo/HitInfoCanvas", hitInfoPivot);
    _activeHitInfoItem->Pop(std::move(hitText));
}

void HitInfoBuilder::ShowInfo(const DamageReceiver& receiver, bool isCritical, bool isPiercing, bool isHeadShot) {
    std::string text;
    const auto addTerm = [&](std::string_view term) {
        if (!text.empty()) text += ' ';
        text += Translate(term);
    };
    // The terms are joined in this fixed order, so a critical headshot reads as those two words
    // with one space between them.
    if (isCritical) addTerm(TEXT_KEY("critical"));
    if (isPiercing) addTerm(TEXT_KEY("double"));
    if (isHeadShot) addTerm(TEXT_KEY("headshot"));
    // An ordinary hit shows no text and leaves the last one to fade.
    if (text.empty()) return;
    if (auto* popups = receiver.GetInChildren<HitInfoController>()) popups->ShowHitInfo(std::move(text));
}

}  // namespace game::hits
