#pragma once

#include "platform/audio/sound.h"
#include "shell/game.h"

namespace platform {
class Text;
}

namespace game::ui {

/// One counter. It shows a changed balance only when told to.
class CurrencyViewItem final : public Component {
public:
    static constexpr float SoundPlayInterval = 0.1F;

    void Describe(Fields& fields) override;

    void Init();
    /// Counts to the balance in real time: (false, 1, 0.5) after a reward, (false, 0.5, 0) after a purchase.
    void Fill(bool isInstant, float duration = 0, float fillDelay = 0);
    /// The delay lets flying coins arrive first.
    void FillAfterReward() { Fill(false, 1, 0.5F); }

    /// Where coin flights land.
    Ref<Object> flowTarget;

private:
    void Count(int value);
    void ShowValue(int value);

    IntVariable* currencyVariable = nullptr;
    Ref<Text> currencyValueText;
    SoundKey fillSound;

    Tween _tween;
    int _lastCurrencyValue = 0;
    double _lastSoundTime = 0;
};

}  // namespace game::ui
