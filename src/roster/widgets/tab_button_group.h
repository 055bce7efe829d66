#pragma once

#include "platform/ui/sprite.h"
#include "shell/game.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game::widgets {

/// One tab of a strip. Place "widgets/tab".
class TabButtonItem final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(int index, const Callback<int>& onClicked);

    Ref<Text> text;
    Ref<Image> image;
};

/// A row of tabs of which exactly one is active. Place "widgets/tab_strip" and give it its tabs as children.
class TabButtonGroup final : public Component {
public:
    void Describe(Fields& fields) override;

    int ActiveTab() const { return _activeIndex; }
    /// As a tap on that tab, with its sound.
    void OnButtonClicked(int index);
    /// Does nothing for the active tab.
    void SetActiveTab(int index);
    /// Null for an index that has no tab.
    Object* TabButton(int index) const;

    /// Also raised for the default tab, in OnCreate.
    Signal<int> onSwitched;

private:
    void OnCreate() override;

    Color activeTextColor, passiveTextColor;
    Sprite activeBackgroundImage, passiveBackgroundImage;
    bool useColorForBackground = false;
    Color activeBackgroundColor, passiveBackgroundColor;
    int defaultClickedTab = 0;

    std::vector<Ref<TabButtonItem>> _tabItems;
    int _activeIndex = -1;
};

}  // namespace game::widgets
