/*
 * Plays the whole life of one toast as a single sequence started by Init, so whoever makes the
 * toast need not keep it or remove it.
 */
#include "shell/ui/line_info_item.h"

#include "platform/ui/ui.h"

namespace game::ui {

REGISTER_COMPONENT(LineInfoItem);

namespace {
constexpr float StartScale = 2;
constexpr float PopSeconds = 0.2F;
constexpr float FadeSeconds = 0.2F;
}  // namespace

void LineInfoItem::Describe(Fields& fields) {
    fields.Child("messageLabel", messageLabel);
}

void LineInfoItem::Init(std::string message, float duration) {
    messageLabel->SetText(std::move(message));
    GetObject().SetLocalScale(StartScale);
    // The steps run one after another: a duration of 1 gives 0.2 + 1 + 0.2 = 1.4 seconds. OutBack
    // overshoots, so the shrinking line dips below its normal size before it settles.
    Sequence(this)
        .Append(TweenScale(this, GetObject(), 1, PopSeconds).SetEase(Ease::OutBack))
        .AppendInterval(duration)
        .Append(TweenFade(this, *Get<CanvasGroup>(), 0, FadeSeconds))
        .OnComplete([this] { GetObject().Destroy(); });
}

}  // namespace game::ui
