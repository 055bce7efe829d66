#include "tools/playtest/fighter.h"

#include "campaign/tutorials/lesson_guide.h"
#include "combat/hud/aim_button_view.h"
#include "combat/machine_gun/machine_gun_controller.h"
#include "combat/player/aim_drag.h"
#include "combat/player/look_around_controller.h"
#include "combat/player/player_controller.h"
#include "combat/weapons/fire_rate_calculator.h"
#include "combat/weapons/weapon_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "tools/playtest/command.h"
#include "tools/playtest/nerves.h"
#include "tools/playtest/pop_ups.h"
#include "tools/playtest/spotter.h"
#include "tools/playtest/touch.h"

namespace playtest {

using game::player::CharacterState;
using game::player::PlayerController;

namespace {

constexpr float TimeLimit = 400;
/// The longest drag of a frame of 1/60 s, in canvas units.
constexpr float HandSpeed = 40;
constexpr float ReferenceFrameSeconds = 1.0F / 60;
/// Degrees from the target at which it is worth leaning out; after so many seconds it does so at any angle.
constexpr float NearEnough = 1.5F;
constexpr float LongestLook = 2.5F;
/// It stays up this long with nobody to shoot at.
constexpr float Patience = 0.5F;
/// A sniper stays up this long after his shot.
constexpr float SniperLinger = 1.05F;
/// Seconds of exposure that it keeps in hand.
constexpr float SafetyMargin = 0.2F;
constexpr float PopUpInterval = 0.5F;
/// A stretch of the screen without controls, where it drags to look around.
const Bounds LookArea{{240, 1000}, {1200, 2400}};

class Fighter final : public Owner {
public:
    Fighter(Driver& driver, FightStyle style, std::string mark)
        : _driver(driver),
          _style(style),
          _nerves(style >= FightStyle::Person),
          _spotter(style == FightStyle::Head, std::move(mark)) {
        Shared<EventChannel>("levelCompletedEvent").Listen(this, [this] { _isWon = true; });
        Shared<EventChannel>("fireEvent").Listen(this, [this] { ++_result.shots; });
        _state.OnChanged.Listen(this, [this] {
            _inState = _unseen = 0;
            if (_state.Get() == CharacterState::Cover) _nerves.Recover();
        });
        // It may take over from an earlier fight that stopped with the finger down.
        if (Pointer::IsHeld()) _inState = _nerves.scopeTime;
    }

    FightResult Run(const std::function<bool()>& stopWhen) {
        for (float waited = 0; !_isWon && _state.Get() != CharacterState::Dead; waited += Driver::FrameSeconds()) {
            if (stopWhen && stopWhen()) return Finish(FightResult::Outcome::Stopped);
            if (waited > TimeLimit) GiveUp();
            Think();
            _driver.Step();
            _inState += Time::Delta();
            _nerves.Tremble(Time::Delta());
            if (_isPlaying.Get()) _result.seconds += Time::RealDelta();
        }
        LetGo();
        return Finish(_isWon ? FightResult::Outcome::Won : FightResult::Outcome::Dead);
    }

private:
    [[noreturn]] void GiveUp() const {
        if (!_isPlaying.Get()) Fail("no level is being played");
        if (_style == FightStyle::Exposed) Fail("nobody has shot him down in {:g} s", TimeLimit);
        Fail("the fight is stuck in the state {}: {}", EnumName(_state.Get()), _spotter.Obstacle(Eye()));
    }

    FightResult Finish(FightResult::Outcome outcome) {
        _result.outcome = outcome;
        _result.health = std::max(0, Shared<IntVariable>("playerHealth").Get());
        return _result;
    }

    void Think() {
        const bool isHeldUp = !_isPlaying.Get() || Time::Scale() == 0 || std::exchange(_isButtonCovered, false);
        if (isHeldUp && !Pointer::IsHeld() && Time::RealNow() >= _nextPopUpCheck) {
            _nextPopUpCheck = Time::RealNow() + PopUpInterval;
            ClosePopUp(_driver);
            return;
        }
        if (!_isPlaying.Get()) return LetGo();

        switch (_state.Get()) {
            case CharacterState::Cover:
            case CharacterState::MachineGunIdle: return InCover();
            case CharacterState::Aim:
            case CharacterState::MachineGunFire: return Aiming();
            default: return LetGo();
        }
    }

    void InCover() {
        if (_inState < _nerves.reactionTime) return LetGo();
        const std::optional<Sighting> sighting = Look();
        // A reload that ends under a held finger would lean him out.
        if (!sighting || Shared<FloatVariable>("reloadPercentage").Get() > 0.9F) return LetGo();

        const bool isLinedUp = Angle(Eye().Forward(), sighting->point - Eye().Position()) < NearEnough;
        const bool wantsOut = IsEager() || (sighting->isClear && (isLinedUp || _inState > LongestLook));
        if (Pointer::IsHeld()) {
            const Vec2 next = Pointer::Position() + DragTowards(sighting->point);
            return wantsOut || !LookArea.Contains(next) ? LetGo() : Use<Pointer>().Move(next);
        }
        if (wantsOut) return PressAimButton();
        if (!isLinedUp) Use<Pointer>().Press(LookArea.Center());
    }

    /// The reckless one looks for his targets standing up.
    bool IsEager() const {
        return _style == FightStyle::Reckless && _state.Get() == CharacterState::Cover &&
               Shared<BoolVariable>("alarm").Get() && !AimButton()->IsForceHidden();
    }

    void PressAimButton() {
        const auto* button = AimButton();
        if (!button->IsVisible()) return;
        const Reach reach = ReachFor(button->aimTrigger->GetObject(), Use<Interface>().OnScreen());
        _isButtonCovered = !reach.obstacle.empty();
        if (!_isButtonCovered) Use<Pointer>().Press(reach.point);
    }

    void Aiming() {
        // Touching again after a shot keeps a sniper up.
        if (!Pointer::IsHeld() && _style == FightStyle::Reckless && IsScoped() && Look()) {
            _inState = -_nerves.reactionTime;
            return Use<Pointer>().Press(LookArea.Center());
        }
        if (!Pointer::IsHeld() || _style == FightStyle::Exposed) return;
        const std::optional<Sighting> sighting = Look();
        _unseen = sighting && sighting->isClear ? 0 : _unseen + Time::Delta();
        const float spare = SpareSeconds();
        if (!sighting || (_unseen > Patience && _style != FightStyle::Reckless) || spare <= 0) return LetGo();
        if (IsScoped() && _inState >= _nerves.scopeTime && _spotter.IsOnTarget(Eye(), IsPicky(spare))) return LetGo();
        if (_spotter.SecondsOnEnemy() < _nerves.switchTime) return;
        Use<Pointer>().Move(game::player::ClampInsideBand(Pointer::Position()) + DragTowards(sighting->point));
    }

    /// Whether only the part that he aims at will do.
    bool IsPicky(float spareSeconds) const { return spareSeconds > SafetyMargin && _inState < LongestLook; }

    /// How much longer he can aim and still be down before the exposure meter is full.
    float SpareSeconds() const {
        if (_style == FightStyle::Reckless) return TimeLimit;
        if (_state.Get() != CharacterState::Aim || !Shared<BoolVariable>("alarm").Get()) return TimeLimit;
        const auto& weapon = *PlayerController::Instance()->weaponController->PrimaryWeaponModel();
        const float interval = Asset<game::weapons::FireRateCalculator>().GetWeaponFireRate(weapon.key);
        const float duckTime = IsScoped() ? std::max(interval, SniperLinger) : interval;
        const float coverTime = Shared<FloatVariable>("playerCoverTime").Get();
        const float left = (1 - Shared<FloatVariable>("playerSpotPercent").Get()) * coverTime;
        // Where there is no time for a safe shot at all, it takes the risk.
        return std::max(left - duckTime - SafetyMargin + _nerves.lateness, _nerves.scopeTime + SafetyMargin - _inState);
    }

    bool IsScoped() const {
        using namespace game::weapons;
        return _state.Get() == CharacterState::Aim &&
               Shared<WeaponTypeVariable>("currentWeaponType").Get() == WeaponType::Sniper;
    }

    /// To be exposed without shooting, it looks at the sky above its cover.
    std::optional<Sighting> Look() {
        if (AimButton()->IsForceHidden()) {
            // A lesson keeps the button back until its target has been found.
            if (const Object* head = game::tutorials::FirstTargetHead()) return Sighting{head->Position(), false};
        }
        if (_style >= FightStyle::Person) _spotter.PreferHead(_nerves.aimsAtHead);
        if (_style != FightStyle::Exposed) return _spotter.Look(Eye());
        if (_state.Get() == CharacterState::MachineGunIdle) return std::nullopt;
        constexpr Vec3 Sky{0, 50, 300};
        return Sighting{PlayerController::Instance()->GetObject().TransformPoint(Sky), true};
    }

    Vec2 DragTowards(Vec3 point) const {
        const Vec3 seen = Eye().InverseTransformDirection(Normalized(point - Eye().Position()));
        const Vec2 error = Vec2(std::atan2(seen.x, seen.z), std::asin(Clamp(seen.y, -1, 1))) * RadiansToDegrees;
        // The hand moves as fast in a second at any frame rate.
        const float frames = Driver::FrameSeconds() / ReferenceFrameSeconds;
        const float gain = 1 - std::pow(1 - _nerves.gain, frames);
        const Vec2 drag = (error + _nerves.aimError * Camera::Main()->fieldOfView) * gain / DegreesPerUnit();
        const float most = HandSpeed * frames;
        return Length(drag) > most ? Normalized(drag) * most : drag;
    }

    float DegreesPerUnit() const {
        if (game::player::IsManningGun(_state.Get())) {
            return game::machine_gun::MachineGunController::Instance()->DegreesPerUnit();
        }
        return PlayerController::Instance()->Get<game::player::LookAroundController>()->DegreesPerUnit();
    }

    static game::hud::AimButtonView* AimButton() { return game::ui::PanelManager::Find<game::hud::AimButtonView>(); }
    static const Object& Eye() { return Camera::Main()->GetObject(); }
    static void LetGo() {
        if (Pointer::IsHeld()) Use<Pointer>().Release();
    }

    Driver& _driver;
    FightStyle _style;
    Nerves _nerves;
    Spotter _spotter;
    game::player::CharacterStateVariable& _state = Shared<game::player::CharacterStateVariable>("characterState");
    BoolVariable& _isPlaying = Shared<BoolVariable>("isPlaying");
    FightResult _result;
    /// Game seconds in this state, and since the target was last seen.
    float _inState = 0, _unseen = 0;
    float _nextPopUpCheck = 0;
    bool _isWon = false, _isButtonCovered = false;
};

}  // namespace

std::string FightResult::Summary() const {
    const std::string_view word = outcome == Outcome::Won ? "won" : (outcome == Outcome::Dead ? "dead" : "stopped");
    return fmt::format("{} {:.1f} s, {} shots, health {}", word, seconds, shots, health);
}

FightResult Fight(Driver& driver, FightStyle style, const std::function<bool()>& stopWhen, std::string mark) {
    return Fighter(driver, style, std::move(mark)).Run(stopWhen);
}

}  // namespace playtest
