#include "platform/core/time.h"
#include "platform/services/local/service_prompts.h"
#include "platform/services/localization.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace platform {
namespace {

/// Turns the pages without a draw from the game's random source.
struct PagesShown final : Module {
    std::size_t count = 0;
};

}  // namespace

/// Shows one of its pages for a while in real time, and then answers that it was watched to the end.
class IntermissionCard final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Require("seconds", seconds);
        fields.Require("pages", pages);
        fields.Child("picture", picture);
        fields.Child("heading", heading);
        fields.Child("advice", advice);
        fields.Child("progress", progress);
        fields.Child("countdown", countdown, "Progress/Label");
    }

private:
    struct Page {
        void Describe(Fields& fields) {
            fields.Require("picture", picture);
            fields.Require("heading", heading);
            fields.Require("advice", advice);
        }
        Sprite picture;
        TextKey heading, advice;
    };

    void OnCreate() override {
        const Page& page = pages.at(Use<PagesShown>().count++ % pages.size());
        picture->sprite = page.picture;
        heading->SetKey(page.heading);
        advice->SetKey(page.advice);
    }
    void Update() override {
        _watched += Time::RealDelta();
        progress->SetValue(_watched / seconds);
        countdown->SetText(std::to_string(std::max(CeilToInt(seconds - _watched), 1)));
        if (_watched >= seconds) Use<ServicePrompts>().Answer(true);
    }

    float seconds = 0;
    std::vector<Page> pages;
    Ref<Image> picture;
    Ref<Text> heading, advice, countdown;
    Ref<Slider> progress;
    float _watched = 0;
};
REGISTER_COMPONENT(IntermissionCard);

}  // namespace platform
