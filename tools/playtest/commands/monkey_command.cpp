#include <set>

#include "platform/core/random.h"
#include "platform/input/pointer.h"
#include "platform/scene/scenes.h"
#include "platform/services/app_state.h"
#include "platform/services/local/local_adverts.h"
#include "shell/ui/panel_view.h"
#include "tools/playtest/command.h"
#include "tools/playtest/fighter.h"
#include "tools/playtest/touch.h"

namespace playtest {
namespace {

/// Opens the developer page, whose cheats would pay for everything and so hide the paths of a player who lacks
/// something.
constexpr std::string_view CheatButton = "Signature";
/// In a level, how often the next move is a burst of real fighting, without which no mission would ever be won.
constexpr float FightChance = 0.25F;
constexpr int LongestFightFrames = 1200;
/// Left to chance alone it would spend nearly all its time in the menu.
constexpr std::string_view PlayButton = "PlayButton";
constexpr float PlayChance = 0.2F;

class Monkey final : public Module {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _random(driver.GetOptions().game.seed + 1) {
        driver.onFrameEnd.Listen(&driver, [this](FrameSample*) { ++_frames; });
    }

    void Play(float seconds) {
        for (_lastFrame = _frames + RoundToInt(seconds / Driver::FrameSeconds()); _frames < _lastFrame;) {
            if (Shared<BoolVariable>("isPlaying").Get() && Time::Scale() > 0 && _random.Value() < FightChance) {
                FightAWhile();
            } else {
                Fidget();
            }
            Wait(_random.Range(0, 24));
            for (const auto* view : FindComponents<game::ui::PanelView>()) {
                if (view->Visible()) _pages.insert(view->Key());
            }
        }
    }

    std::string Summary() const {
        return fmt::format(R"({{"wins":{},"deaths":{},"elements":{},"pages":{}}})", _wins, _deaths, _touches.size(),
                           ToJson(std::vector(_pages.begin(), _pages.end())));
    }

private:
    void Fidget() {
        const float draw = _random.Value();
        if (draw < 0.55F) {
            TapAt(_driver, Aim());
        } else if (draw < 0.7F) {
            const Vec2 point = Aim();
            TapAt(_driver, point);
            TapAt(_driver, point);
        } else if (draw < 0.93F) {
            Drag();
        } else if (draw < 0.95F) {
            Use<AppState>().SetInBackground(true);
            Wait(_random.Range(1, 60));
            Use<AppState>().SetInBackground(false);
        } else if (auto* adverts = dynamic_cast<LocalAdverts*>(FindModule<Adverts>())) {
            adverts->SetOutcome(static_cast<AdOutcome>(_random.Range(0, static_cast<int>(AdOutcome::None) + 1)));
        }
    }

    void FightAWhile() {
        const int end = std::min(_lastFrame, _frames + _random.Range(1, LongestFightFrames));
        const FightStyle style = _random.Value() < 0.2F ? FightStyle::Exposed : FightStyle::Head;
        const int start = _frames;
        const FightResult result = Fight(_driver, style, [&] { return _frames >= end; });
        _wins += result.outcome == FightResult::Outcome::Won;
        _deaths += result.outcome == FightResult::Outcome::Dead && _frames > start;
        if (Pointer::IsHeld()) Use<Pointer>().Release();
        Wait(1);
    }

    Vec2 Anywhere() { return Vec2{_random.Value(), _random.Value()} * ScreenSize; }

    /// Mostly at something that answers, or a run would seldom leave the first page; and of two such things at the one
    /// it has touched less, or it would seldom get past a page's way back.
    Vec2 Aim() {
        std::vector<Object*> targets = TappableElements();
        std::erase_if(targets, [](const Object* target) { return target->Name() == CheatButton; });
        if (targets.empty() || _random.Value() < 0.15F) return Anywhere();
        const auto pick = [&] {
            return targets[static_cast<size_t>(_random.Range(0, static_cast<int>(targets.size())))];
        };
        const Object *target = pick(), *other = pick();
        if (_touches[ElementPath(*other)] < _touches[ElementPath(*target)]) target = other;
        const auto play = std::ranges::find(targets, PlayButton, &Object::Name);
        if (play != targets.end() && _random.Value() < PlayChance) target = *play;
        ++_touches[ElementPath(*target)];
        return ReachFor(*target, Use<Interface>().OnScreen()).point;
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
    }

    Driver& _driver;
    Random _random;
    int _frames = 0;
    int _lastFrame = 0;
    int _wins = 0;
    int _deaths = 0;
    std::map<std::string, int> _touches;
    std::set<std::string> _pages;
};

}  // namespace

PLAYTEST_COMMAND("monkey", "SECONDS") {
    // One monkey for the whole run, so that a second command does not repeat the first.
    Monkey* monkey = FindModule<Monkey>();
    (monkey ? *monkey : Install<Monkey>(driver)).Play(arguments.Number());
}

PLAYTEST_COMMAND("monkey-report", "") {
    const Monkey* monkey = FindModule<Monkey>();
    if (!monkey) Fail("no monkey has played");
    Report(monkey->Summary());
}

}  // namespace playtest
