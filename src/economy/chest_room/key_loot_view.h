#pragma once

#include "shell/ui/page.h"

namespace platform {
class Rect;
}

namespace game::chest_room {

class KeySlotView;

/// Flies a key that has just been granted from where it was found into its slot, and hides itself.
class KeyLootView final : public ui::Page {
public:
    void Describe(Fields& fields) override;
    /// `startPosition` is on the screen.
    void Show(Vec3 startPosition);

private:
    void OnCreate() override;
    Routine Present(Vec3 startPosition);
    /// The level is left: the strip goes with it rather than finish its flight over the menu.
    void Dismiss();

    std::vector<Ref<KeySlotView>> keySlots;
    IntVariable* playerKeyAmount = nullptr;
    EventChannel* backToMenuEvent = nullptr;
    EventChannel* restartEvent = nullptr;
    Ref<Rect> contentParent;
    Ref<Object> keyFoundSection, keyItemTransform;
    /// How far to the right the strip hides.
    float positionOffset = 0;

    float _shownX = 0;
};

}  // namespace game::chest_room
