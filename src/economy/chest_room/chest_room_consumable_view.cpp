/*
 * Shows the grenade and medkit counts beside the chest room and gives flying icons their targets.
 * Each strip is bound to one shared count, waits off its place and slides in when that count
 * rises. It listens from its creation on, so the page has to exist before a reward is granted, or
 * the rise goes unseen.
 */
#include "economy/chest_room/chest_room_consumable_view.h"

#include "platform/services/localization.h"
#include "platform/ui/ui.h"

namespace game::chest_room {

REGISTER_COMPONENT(ChestRoomConsumableView);

void ChestRoomConsumableView::Describe(Fields& fields) {
    fields.Child("grenadeFlowTarget", grenadeFlowTarget, "GrenadeStrip/Icon");
    fields.Child("medKitFlowTarget", medKitFlowTarget, "MedKitStrip/Icon");
}

/// One of its two counters.
class ConsumableStrip final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("amount", amount);
        fields.Add("countDuration", countDuration);
        fields.Child("label", label);
    }

private:
    static constexpr float PositionOffset = 300;
    static constexpr float SlideDuration = 0.2F, StayDuration = 1, CountDelay = 0.5F;

    void OnCreate() override {
        Rect& rect = Rect::Of(GetObject());
        _shownX = rect.AnchoredPosition().x;
        // The strip is laid out where it should be seen, and that x is kept before it moves aside:
        // laid out at -40, it waits at 260.
        rect.SetAnchoredPosition(rect.AnchoredPosition() + Vec2(PositionOffset, 0));
        ShowValue(amount->Get());
        amount->OnChangedFrom.Listen(this, &ConsumableStrip::OnAmountChange);
    }

    void ShowValue(int value) {
        _shownValue = value;
        label->SetText(FormatText("{0:n0}", value));
    }

    void OnAmountChange(int before, int now) {
        if (now <= before) return;
        // A second rise takes over from the first. The count goes on from the number on show: cut
        // off at 6 on its way from 4 to 7, it runs from 6 to the new value.
        KillTweens(this);
        TweenValue(this, _shownValue, now, countDuration, [this](int value) { ShowValue(value); })
            .SetDelay(CountDelay)
            .RealTime();
        Rect& rect = Rect::Of(GetObject());
        // The slide in takes 0.2 seconds and the count waits 0.5, so the strip is in place before
        // its number moves.
        Sequence(this)
            .Append(TweenAnchoredX(this, rect, _shownX, SlideDuration))
            .AppendInterval(StayDuration)
            .Append(TweenAnchoredX(this, rect, _shownX + PositionOffset, SlideDuration));
    }

    IntVariable* amount = nullptr;
    float countDuration = 1;
    Ref<Text> label;

    float _shownX = 0;
    int _shownValue = 0;
};
REGISTER_COMPONENT(ConsumableStrip);

}  // namespace game::chest_room
