#pragma once

#include "shell/game.h"

namespace platform {
class Image;
}

namespace game::widgets {

class UpgradeBarItem final : public Component {
public:
    enum class State { Active, Blink, Disable };

    void Describe(Fields& fields) override;
    void Init();
    void SetState(State state);

private:
    void OnCreate() override;

    Ref<Image> background;
    Ref<Object> line;
    Color currentItemColor;
    /// The background's own opacity, which every blink starts from.
    float _shownAlpha = 1;
};

/// A row of pips that shows where a level stands within its group of levels.
class UpgradeBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(int maxLevel);
    void UpdateView(int level);

private:
    Ref<Object> contentParent;
    Ref<UpgradeBarItem> barItem;
    int visualStepCount = 5;
    int _maxLevel = 0;
    std::vector<Ref<UpgradeBarItem>> _barItems;
};

}  // namespace game::widgets
