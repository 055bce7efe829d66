#pragma once

#include "shell/game.h"

namespace platform {
class RigidBody;
}

namespace game::props {

/// Keeps a soldier's body parts from being hit until his step begins, and lets him fall when he dies.
class RagdollController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// What explosions push.
    Ref<RigidBody> spineRigidbody;

private:
    void OnStart() override;
    void Update() override;
    void OnHealthChange(int value);
    void Retag(std::string_view from, const std::string& to);

    IntReference healthRef;
    std::string tagToSearch = "Target";
    std::vector<Ref<RigidBody>> _rigidbodies;
    /// One who is shot as he runs falls on in that direction.
    Vec3 _lastPosition{0}, _velocity{0};
};

/// Drops a soldier's gun when he dies.
class GunRigidbodyController final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void Drop();

    IntReference health;
};

}  // namespace game::props
