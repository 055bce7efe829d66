#pragma once

#include "shell/game.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
namespace game::util {
class FillItem;
}

namespace game::mission_menu {

/// One chapter on the map. The values are shares of it that are still covered: 1 is untouched, 0 is won.
class ProgressionMapItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// At 1 it is locked, and says how many missions away it is.
    void Fill(float value, int remainingLevel);
    /// The cover goes from the past value to the current one, then the line on to the next.
    void Fill(float pastValue, float currentValue, float nextValue, float duration, float delay);
    void Complete();

    Ref<Object> pivotPoint;
    Ref<util::FillItem> frontFillItem, line;

private:
    void OnCreate() override;
    void Set(float cover, float lineLength, bool isLocked);
    void WriteInfo();

    Ref<Image> completedImage;
    Variable<Color>* lockedColor = nullptr;
    Variable<Color>* unlockedColor = nullptr;
    Ref<Object> nameInfo, lockIcon;
    Ref<Text> lockInfo;
    int _remainingLevel = 0;
};

}  // namespace game::mission_menu
