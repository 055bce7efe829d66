#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "platform/core/maths.h"
#include "platform/core/module.h"

namespace platform {

/// The one finger, be it a mouse or a touch, and the keyboard. Positions are canvas units from the lower left. It is
/// the raw state: it does not matter what the interface does with a touch.
class Pointer final : public Module {
public:
    /// These two stand in the typed text for their keys.
    static constexpr char Backspace = '\b';
    static constexpr char Enter = '\n';

    static bool IsHeld() { return Use<Pointer>()._now.isHeld; }
    /// In this frame.
    static bool WasPressed() { return IsHeld() && !Use<Pointer>()._before.isHeld; }
    static bool WasReleased() { return !IsHeld() && Use<Pointer>()._before.isHeld; }
    /// Whether this frame's release took the touch away instead of ending it.
    static bool WasCancelled() { return WasReleased() && Use<Pointer>()._now.isCancelled; }
    static Vec2 Position() { return Use<Pointer>()._now.position; }
    /// Since the last frame; zero in the frame of a press.
    static Vec2 Delta() { return WasPressed() ? Vec2(0) : Position() - Use<Pointer>()._before.position; }
    /// Notches turned in this frame, positive away from the player.
    static float Wheel() { return Use<Pointer>()._wheel; }
    /// The UTF-8 typed in this frame.
    static const std::string& Typed() { return Use<Pointer>()._typed; }

    /// For the window and for tools. Each press and each release gets a frame of its own, so none is lost.
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release();
    /// Lets go without a click, as when the window loses the focus.
    void Cancel();
    void Scroll(float notches) { _comingWheel += notches; }
    void Type(std::string_view text) { _comingTyped += text; }

    void Run(Phase phase) override;

    /// Set while a text field is being edited, so that the window can bring up a keyboard.
    bool wantsKeyboard = false;

private:
    struct State {
        Vec2 position{0};
        bool isHeld = false;
        bool isCancelled = false;
    };

    const State& Latest() const { return _coming.empty() ? _now : _coming.back(); }

    State _now, _before;
    std::deque<State> _coming;
    float _wheel = 0, _comingWheel = 0;
    std::string _typed, _comingTyped;
};

}  // namespace platform
