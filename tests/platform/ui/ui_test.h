/*
 * Gives interface tests a canvas built from JSON, access to its parts by name, and a finger to
 * touch them with. Gestures go through the shared pointer and run the frames they need, so results
 * can be checked right after the call.
 */
#pragma once

#include "platform/ui/interface.h"
#include "platform/ui/ui.h"
#include "tests/support/services_test.h"

namespace platform {

class UiTest : public ServicesTest {
protected:
    /// `children` is the inside of a JSON list.
    void Screen(std::string_view children) {
        canvas = Build(fmt::format(R"({{ "components": {{ "Canvas": {{}} }}, "children": [ {} ] }})", children));
        RunFrames();
    }
    template <class T = Rect>
    T& The(std::string_view name) {
        // The name must exist and carry the component, as neither is checked.
        return *canvas->Find(name)->Get<T>();
    }
    /// Left, bottom, right and top on the screen.
    std::array<int, 4> Edges(std::string_view name) {
        const auto corners = The(name).WorldCorners();
        return {RoundToInt(corners[0].x), RoundToInt(corners[0].y), RoundToInt(corners[2].x), RoundToInt(corners[2].y)};
    }

    void Tap(Vec2 point) {
        Use<Pointer>().Press(point);
        // Both happen within one frame, a tap as short as it can be.
        Use<Pointer>().Release();
        RunFrames(2);
    }
    void Drag(Vec2 from, Vec2 to, int frames = 10) {
        Use<Pointer>().Press(from);
        RunFrames();
        for (int i = 1; i <= frames; ++i) {
            // The last step lands exactly on the target; equal ends make a long press.
            Use<Pointer>().Move(Mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            RunFrames();
        }
        Use<Pointer>().Release();
        RunFrames();
    }

    Ref<Object> canvas;
};

}  // namespace platform
