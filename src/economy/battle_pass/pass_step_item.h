#pragma once

#include "shell/game.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game::battle_pass {

class BattlePassSystem;
class PassRewardItem;

/// One level of the path: its number, the line to the next, and its two rewards, of which level 1 has none.
class PassStepItem final : public Component {
public:
    void Describe(Fields& fields) override;
    /// It shows nothing while it is outside `renderMask`.
    void Init(int level, Object& renderMask);
    void Refresh(bool isAnimated);

private:
    void LateUpdate() override;

    BattlePassSystem* battlePassSystem = nullptr;
    Ref<PassRewardItem> freeItemParent, premiumItemParent;
    Ref<Text> levelText;
    Ref<Object> content, activeBackground, passiveBackground, pointLine;
    Ref<Image> progressionLine;

    int _level = 1;
    Ref<Object> _renderMask;
    std::optional<Vec3> _lastPosition;
};

}  // namespace game::battle_pass
