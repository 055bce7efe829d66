/*
 * Runs the gauge as one sequence: a short delay, a fill over the given time, then a red shake and
 * the alarm sound. Hide, also called when health runs out, cuts it short at any point. The tension
 * music is shared, so each gauge keeps a flag while it needs it, and the last to drop its flag
 * stops it.
 */
#include "combat/enemies/detection_effect.h"

#include "platform/scene/scenes.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "shell/audio/sound_manager.h"
#include "shell/ui/panel_view.h"

namespace game::enemies {
namespace {

constexpr std::string_view TensionSound = SOUND_KEY("tension");
constexpr Color FillingColor{1, 235 / 255.0F, 4 / 255.0F};
constexpr Color FullColor{1, 0, 0};
constexpr float FillDelay = 0.2F;
constexpr float ShakeSeconds = 3;

}  // namespace

using audio::SoundManager;

REGISTER_COMPONENT(DetectionEffect);

void DetectionEffect::Describe(Fields& fields) {
    fields.Child("detectionImage", detectionImage);
    fields.Child("backgroundImage", backgroundImage);
    fields.Shared("health", health, "local:health");
}

void DetectionEffect::OnCreate() {
    _view = Get<ui::PanelView>();
    health->OnChanged.Listen(this, [this](int value) {
        if (value <= 0) Hide();
    });
}

void DetectionEffect::OnDestroy() {
    // A gauge destroyed while it fills would otherwise leave its flag unanswered and the music
    // playing on.
    if (_isTense) StopTension();
}

void DetectionEffect::Show(float duration) {
    _view->Show();
    _sequence.Kill();
    _sequence = Sequence(this)
                    .AppendInterval(FillDelay)
                    .AppendCallback([this] { BeginFill(); })
                    .Append(TweenFill(this, *detectionImage, 1, duration))
                    .AppendCallback([this] { OnFull(); });
}

void DetectionEffect::Hide() {
    if (_view->Visible()) _view->Hide();
    // Killed within the first 0.2 seconds, the sequence never reaches BeginFill, so no music
    // starts for a hidden gauge.
    _sequence.Kill();
    StopTension();
}

void DetectionEffect::BeginFill() {
    detectionImage->fillAmount = 0;
    detectionImage->color = FillingColor;
    SoundManager::PlayMusic(TensionSound);
    _isTense = true;
}

void DetectionEffect::OnFull() {
    detectionImage->color = FullColor;
    TweenShakeScale(this, backgroundImage->GetObject(), Vec3(1), ShakeSeconds);
    StopTension();
    SoundManager::PlaySoundEffect(SOUND_KEY("alarm"));
}

void DetectionEffect::StopTension() {
    // Cleared before the search, which may find this gauge too and would count it as still
    // filling.
    _isTense = false;
    // The cue is one for all: another man's gauge may still be filling.
    const auto gauges = FindComponents<DetectionEffect>(true);
    if (std::ranges::none_of(gauges, &DetectionEffect::_isTense)) SoundManager::StopSound(TensionSound);
}

}  // namespace game::enemies
