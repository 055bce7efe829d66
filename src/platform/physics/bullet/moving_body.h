#pragma once

#include "platform/physics/bullet/simulation.h"

namespace platform {

/// The simulated side of a `RigidBody`, which exists only while that is dynamic. Poses are those of its object.
class MovingBody final : public Solid {
public:
    struct Part {
        std::shared_ptr<Shape> shape;
        btTransform pose;  ///< In the world.
    };

    struct Setup {
        btTransform pose;
        std::vector<Part> parts;
        std::set<Id> passesThrough;
        float mass = 1;
        float drag = 0;
        float angularDrag = 0;
        float friction = 1;
        float bounce = 0;
        bool isBone = false;
    };

    MovingBody(std::shared_ptr<Simulation> simulation, Id id, Setup setup);
    ~MovingBody() override;

    /// Ties this body's origin to the parent. `rest` is its world rotation with every angle at 0; limits are radians,
    /// and widen to admit the present pose.
    void Join(MovingBody& parent, const btQuaternion& rest, btVector3 low, btVector3 high, float stiffness);
    bool IsJoined() const { return _joint != nullptr; }

    void BeforeStep(float seconds);

    /// Between the poses before (0) and after (1) the last step.
    btTransform Pose(float fraction) const;
    btRigidBody& Body() { return *_body; }

    const btCompoundShape& Parts() const override { return _shape; }

private:
    btCollisionShape& CenterShape();
    void PassThroughWhatHoldsIt();
    void Unjoin();

    std::vector<Part> _parts;
    btCompoundShape _shape{false};
    btTransform _toObject;  ///< The object's pose in the space of the body, whose origin is its centre of mass.
    std::unique_ptr<btRigidBody> _body;
    std::unique_ptr<btGeneric6DofSpring2Constraint> _joint;
    btTransform _previous;
    float _secondsAwake = 0;
    float _drag;
    float _angularDrag;
};

}  // namespace platform
