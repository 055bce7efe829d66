#pragma once

#include "shell/game.h"

namespace platform {
class Image;
class ParticleEmitter;
}  // namespace platform

namespace game::chest_room {

/// The place of one key. Place "chest_room/key_slots" for a row of three.
class KeySlotView final : public Component {
public:
    /// Fills the first `keys` of them.
    static void ShowCount(const std::vector<Ref<KeySlotView>>& slots, int keys);

    void Describe(Fields& fields) override;
    void SetFilled(bool isFilled);

    bool IsFilled = false;
    Ref<Object> keyFlowTarget;

private:
    Ref<Image> keyImage;
    Ref<ParticleEmitter> keyFillParticle;
};

}  // namespace game::chest_room
