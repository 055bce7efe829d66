#pragma once

#include "shell/game.h"

namespace platform {
class CanvasGroup;
class Text;
}  // namespace platform

namespace game::hits {

class DamageReceiver;

/// A text that jumps out above an enemy and fades.
class HitInfoItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Returns the fade, which the next call stops.
    Tween Pop(std::string text);

private:
    Ref<Text> infoText;
    Ref<CanvasGroup> canvasGroup;
    Tween _fade, _jump;
};

/// An enemy's two pop-ups: the damage of the last moments, added up, and the kind of the last hit. They stay where he
/// died.
class HitInfoController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// The text is translated already.
    void ShowHitInfo(std::string hitText);

private:
    void OnStart() override;
    void OnHealthChangeEvent(int before, int now);

    IntReference health;
    Ref<Object> hitInfoPivot, damageInfoPivot;
    Ref<HitInfoItem> _activeDamageInfoItem, _activeHitInfoItem;
    int _shownDamage = 0;
};

class HitInfoBuilder {
public:
    /// Names what was special about a hit, above whoever took it.
    static void ShowInfo(const DamageReceiver& receiver, bool isCritical, bool isPiercing, bool isHeadShot);
};

}  // namespace game::hits
