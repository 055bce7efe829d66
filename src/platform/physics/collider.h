#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace platform {

class RigidBody;
class Shape;

/// A shape that queries find and bodies strike, in its object's space. It counts while it is active and enabled.
class Collider : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("isTrigger", isTrigger); }

    /// The nearest body on its object or above it, or null.
    RigidBody* Body() const;
    /// The middle of its bounds in the world; its object's position while it does not count.
    Vec3 Center() const;

    bool isTrigger = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ColliderSet;
    friend struct PlacedCollider;

    /// With the object's scale baked in.
    virtual std::shared_ptr<Shape> MakeShape(Vec3 scale) const = 0;

    int _slot = -1;
};

class BoxCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 center{0};
    Vec3 size{1};

private:
    std::shared_ptr<Shape> MakeShape(Vec3 scale) const override;
};

class SphereCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    Vec3 center{0};
    float radius = 0.5F;

private:
    std::shared_ptr<Shape> MakeShape(Vec3 scale) const override;
};

class CapsuleCollider final : public Collider {
public:
    void Describe(Fields& fields) override;

    /// The centres of its two round ends.
    Vec3 from{0};
    Vec3 to{0};
    float radius = 0.5F;

private:
    std::shared_ptr<Shape> MakeShape(Vec3 scale) const override;
};

/// The solid shapes of a model recipe, or a box round a model that has none.
class ModelCollider final : public Collider {
public:
    void Describe(Fields& fields) override;
    void Check() const override;

    /// When empty, that of the Model on the same object.
    std::string model;

private:
    std::shared_ptr<Shape> MakeShape(Vec3 scale) const override;
    const std::string& ModelPath() const;
};

}  // namespace platform
