/*
 * Counts frames in two independent windows of real time and writes each rate as text when its
 * window runs out. On start it also hands maxFps to the window as the frame rate.
 */
#include "platform/render/window.h"
#include "platform/ui/text.h"
#include "shell/game.h"

namespace game::ui {

/// Shows the frames a second, and sets the frame rate to aim at.
class FPSDisplay final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Child("currentFPSText", _current.text);
        fields.Child("averageFPSText", _average.text);
        fields.Add("updateInterval", _current.interval);
        fields.Add("averageUpdateInterval", _average.interval);
        fields.Add("maxFps", maxFps);
    }

private:
    struct Meter {
        void Count(std::string_view label) {
            ++frames;
            timeLeft -= Time::RealDelta();
            if (timeLeft > 0) return;
            // The rate is the frames counted over the set interval, with the fraction cut off: 30
            // frames in 0.5 seconds read as 60.
            text->SetText(fmt::format("{}: {}", label, TruncateToInt(static_cast<float>(frames) / interval)));
            frames = 0;
            timeLeft = interval;
        }

        Ref<Text> text;
        float interval = 0.5F;
        float timeLeft = 0;
        int frames = 0;
    };

    void OnStart() override {
        Use<Window>().SetFrameRate(maxFps);
        // Gives the first reading a full interval of frames to count.
        _current.timeLeft = _current.interval;
    }
    void Update() override {
        _current.Count("FPS");
        _average.Count("AVR");
    }

    int maxFps = 60;
    Meter _current;
    Meter _average;
};

REGISTER_COMPONENT(FPSDisplay);

}  // namespace game::ui
