#include "platform/ui/canvas.h"
#include "platform/ui/ui_tweens.h"
#include "shell/level_flow/time_manager.h"
#include "shell/remote_config/dvr.h"
#include "shell/system.h"
#include "shell/ui/panel_manager.h"

namespace game::bullets {

using level_flow::TimeManager;

/// A flash and a short dip of the time scale at each kill by a bullet, one at a time.
class SlowMotionController final : public System {
public:
    void Describe(Fields& fields) override {
        fields.Shared("enemyKillWithBulletEvent", enemyKillWithBulletEvent);
        fields.Shared("isBulletTime", isBulletTime);
        fields.Shared("isBulletTimeActivated", isBulletTimeActivated);
        fields.Shared("isSlowMotionOnKillActive", isSlowMotionOnKillActive);
        fields.Add("preDelayDuration", preDelayDuration);
        fields.Require("timeScaleSlowMotion", timeScaleSlowMotion);
        fields.Require("slowMotionDuration", slowMotionDuration);
        fields.Require("fadeInDuration", fadeInDuration);
        fields.Require("fadeOutDuration", fadeOutDuration);
        fields.Require("fadeInEase", fadeInEase);
        fields.Require("fadeOutEase", fadeOutEase);
    }

    void LoadRemoteConfig() override {
        isSlowMotionOnKillActive->Set(remote_config::DVR::SlowMotionKillEnabled().Get());
    }

    void Init(Component& host) override {
        _host = &host;
        enemyKillWithBulletEvent->Listen(this, &SlowMotionController::OnBulletKill);
    }

private:
    static constexpr float FlashDuration = 0.05F;

    void OnBulletKill() {
        // The shot that played in bullet time kills once its slow bullet has landed: it has had its slow moment.
        const bool isFinishingShot = isBulletTime->Get() || isBulletTimeActivated->Get();
        if (!isSlowMotionOnKillActive->Get() || isFinishingShot || _effect.IsRunning()) return;
        _effect = _host->StartRoutine(Effect());
    }

    Routine Effect() {
        co_await RealSeconds(preDelayDuration);
        Flash();
        EaseTime(TimeManager::DefaultTimeScale, timeScaleSlowMotion, fadeInDuration, fadeInEase);
        co_await RealSeconds(fadeInDuration + slowMotionDuration);
        const Tween recovery =
            EaseTime(timeScaleSlowMotion, TimeManager::DefaultTimeScale, fadeOutDuration, fadeOutEase);
        co_await RealSeconds(fadeOutDuration);
        recovery.Kill();
        if (!isBulletTime->Get()) TimeManager::ResetTime();
    }

    static void Flash() {
        ui::PanelView* page = ui::PanelManager::Get("KillEffect");
        if (!page) return;
        TweenFade(page, page->Group(), 1, FlashDuration).RealTime().OnComplete([page] {
            TweenFade(page, page->Group(), 0, FlashDuration);
        });
    }

    /// It starts from the present scale, or from `usual` behind the pause page. A bullet time that begins meanwhile
    /// keeps its own scale.
    Tween EaseTime(float usual, float to, float duration, const Curve& ease) {
        const float from = TimeManager::IsLocked() ? usual : Time::Scale();
        const auto apply = [this](float scale) {
            if (!isBulletTime->Get()) TimeManager::SetTimeScale(scale);
        };
        return TweenValue(this, from, to, duration, apply).SetEase(ease).RealTime();
    }

    EventChannel* enemyKillWithBulletEvent = nullptr;
    BoolVariable* isBulletTime = nullptr;
    /// Whether the latest shot of the player played in bullet time.
    BoolVariable* isBulletTimeActivated = nullptr;
    BoolVariable* isSlowMotionOnKillActive = nullptr;
    float timeScaleSlowMotion = 1;
    /// Real seconds.
    float preDelayDuration = 0, slowMotionDuration = 0, fadeInDuration = 0, fadeOutDuration = 0;
    Curve fadeInEase, fadeOutEase;
    Ref<Component> _host;
    RoutineHandle _effect;
};
REGISTER_ASSET(SlowMotionController);

}  // namespace game::bullets
