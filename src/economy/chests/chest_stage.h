#pragma once

#include "shell/game.h"

namespace platform {
class Animator;
class Camera;
class ParticleEmitter;
class WorldSprite;
}  // namespace platform

namespace game::chests {

/// Beside a chest's animator: sounds the events of its clip.
class ChestDropListener final : public Component {
public:
    void OnChestDrop();
    void OnChestOpen();

private:
    void OnCreate() override;
};

/// The scene in which a chest lands and opens, seen through a texture.
class ChestStage final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Switches the stage on, with the chest of that template waiting unseen.
    void Prepare(const std::string& chestKey);
    void Drop();
    void LightUp();
    /// Makes room for the cards.
    void PullBack();
    /// Switches it off and destroys the chest.
    void Clear();

    Ref<Camera> camera;

private:
    void OnCreate() override;
    void FadeShadow(float alpha, float seconds);

    Ref<ParticleEmitter> insideLight, dust;
    Ref<WorldSprite> crateShadow;
    Vec3 cameraEndPosition{0};

    Ref<Object> _chest;
    Ref<Animator> _chestAnimator;
    Vec3 _cameraDefaultPosition{0};
};

}  // namespace game::chests
