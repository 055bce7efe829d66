#include "platform/core/random.h"
#include "platform/input/pointer.h"
#include "platform/services/app_state.h"
#include "platform/services/local/local_adverts.h"
#include "tools/playtest/command.h"
#include "tools/playtest/touch.h"

namespace playtest {
namespace {

class Monkey final : public Module {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.GetOptions().game.seed + 1) {}

    void Play(float seconds) {
        for (_framesLeft = RoundToInt(seconds / Driver::FrameSeconds); _framesLeft > 0;) {
            const float draw = _random.Value();
            if (draw < 0.55F) {
                Tap(Aim());
            } else if (draw < 0.7F) {
                const Vec2 point = Aim();
                Tap(point);
                Tap(point);
            } else if (draw < 0.93F) {
                Drag();
            } else if (draw < 0.95F) {
                Use<AppState>().SetInBackground(true);
                Wait(_random.Range(1, 60));
                Use<AppState>().SetInBackground(false);
            } else if (auto* adverts = dynamic_cast<LocalAdverts*>(FindModule<Adverts>())) {
                adverts->SetOutcome(static_cast<AdOutcome>(_random.Range(0, static_cast<int>(AdOutcome::None) + 1)));
            }
            Wait(_random.Range(0, 24));
        }
    }

private:
    Vec2 Anywhere() { return Vec2{_random.Value(), _random.Value()} * ScreenSize; }

    /// Mostly at something that answers, or a run would seldom leave the first page.
    Vec2 Aim() {
        const std::vector<Object*> targets = TappableElements();
        if (targets.empty() || _random.Value() < 0.15F) return Anywhere();
        const Object& target = *targets[static_cast<std::size_t>(_random.Range(0, static_cast<int>(targets.size())))];
        return ReachFor(target, Use<Interface>().OnScreen()).point;
    }

    void Tap(Vec2 point) {
        TapAt(_driver, point);
        _framesLeft -= 2;
    }

    void Drag() {
        const Vec2 from = Aim(), to = Mix(from, Anywhere(), _random.Value());
        const int frames = _random.Range(2, 50);
        Use<Pointer>().Press(from);
        for (int frame = 1; frame <= frames; ++frame) {
            Wait(1);
            Use<Pointer>().Move(Mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        }
        Use<Pointer>().Release();
        Wait(1);
    }

    void Wait(int frames) {
        for (int i = 0; i < frames; ++i) _driver.Step();
        _framesLeft -= frames;
    }

    Driver& _driver;
    Random _random;
    int _framesLeft = 0;
};

}  // namespace

PLAYTEST_COMMAND("monkey", "SECONDS") {
    // One monkey for the whole run, so that a second command does not repeat the first.
    Monkey* monkey = FindModule<Monkey>();
    (monkey ? *monkey : Install<Monkey>(driver)).Play(arguments.Number());
}

}  // namespace playtest
