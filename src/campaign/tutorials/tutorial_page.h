#pragma once

#include "shell/ui/page.h"

namespace platform {
class Text;
}

namespace game::tutorials {

/// The card that types a date and a place before a level.
class TutorialPage final : public ui::Page {
public:
    void Describe(Fields& fields) override;

    /// Takes translated texts. It ends while the card still covers the screen, so that the level starts behind it.
    Routine Show(std::string day, std::string location);
    void Hide() { View().Hide(); }

private:
    Routine WriteSequence(Ref<Text> text, std::string data, float delay);

    Ref<Text> dayText, locationText;
};

}  // namespace game::tutorials
