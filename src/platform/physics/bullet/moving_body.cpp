#include "platform/physics/bullet/moving_body.h"

namespace platform {
namespace {

constexpr float StuckDepth = 0.01f;
/// Thin limbs spin too easily for the solver to hold their joints together.
constexpr float BoneInertiaScale = 2.5f;
constexpr float MinBoneGyration = 0.1f;
constexpr float MaxTwist = 1.45f;
constexpr float MaxSpeed = 30;
constexpr float MaxSpin = 30;

constexpr float RestSpeed = 0.2f;
constexpr float RestSpin = 0.9f;
/// Bullet waits two seconds before it puts a resting body to sleep, and that time is one global of the library.
constexpr float RestClockRate = 5;
/// A body that still creeps or trembles after this long is damped until it rests.
constexpr float SettleSeconds = 1.5f;
constexpr float SettleSpeed = 1;
constexpr float SettleDamping = 0.995f;

btVector3 Limited(const btVector3& v, float length) {
    return v.length() > length ? v.normalized() * length : v;
}

bool Interlock(const btCompoundShape& a, const btTransform& poseA, const btCompoundShape& b, const btTransform& poseB) {
    for (int i = 0; i < a.getNumChildShapes(); ++i) {
        for (int j = 0; j < b.getNumChildShapes(); ++j) {
            if (!b.getChildShape(j)->isConvex()) continue;
            const float gap =
                Separation(static_cast<const btConvexShape&>(*a.getChildShape(i)), poseA * a.getChildTransform(i),
                           static_cast<const btConvexShape&>(*b.getChildShape(j)), poseB * b.getChildTransform(j));
            if (gap < -StuckDepth) return true;
        }
    }
    return false;
}

/// The ground's triangles have no thickness, so a thin box that lands tilted, as a dropped rifle does, is soon pushed
/// out through the far side. Met face by face (`m_enableSatConvex`) it is pushed back up. That costs more, so only
/// moving boxes get their faces, and only thin ones: a brick or a crate stays on top without. They share the boxes
/// of their colliders.
void GiveThinBoxesFaces(btCompoundShape& shape) {
    constexpr btScalar Thin = 4;
    for (int i = 0; i < shape.getNumChildShapes(); ++i) {
        btCollisionShape* part = shape.getChildShape(i);
        if (part->getShapeType() != BOX_SHAPE_PROXYTYPE) continue;
        auto* box = static_cast<btBoxShape*>(part);
        const btVector3 size = box->getHalfExtentsWithoutMargin();
        if (size[size.minAxis()] * Thin > size[size.maxAxis()]) continue;
        if (!box->getConvexPolyhedron()) box->initializePolyhedralFeatures();
    }
}

}  // namespace

MovingBody::MovingBody(std::shared_ptr<Simulation> simulation, Id id, Setup setup)
    : Solid(std::move(simulation), id, true),
      _parts(std::move(setup.parts)),
      _drag(setup.drag),
      _angularDrag(setup.angularDrag) {
    passesThrough = std::move(setup.passesThrough);
    for (const Part& part : _parts) part.shape->AddConvexParts(_shape, setup.pose.inverseTimes(part.pose));
    if (!setup.isBone) GiveThinBoxesFaces(_shape);

    btCollisionShape& shape = CenterShape();

    // A compound shape sets three of its four lanes, and `setMax` compares the fourth too.
    btVector3 inertia(0, 0, 0);
    shape.calculateLocalInertia(setup.mass, inertia);
    if (setup.isBone) {
        inertia *= BoneInertiaScale;
        inertia.setMax(btVector3(1, 1, 1) * setup.mass * MinBoneGyration * MinBoneGyration);
    }
    btRigidBody::btRigidBodyConstructionInfo info(setup.mass, nullptr, &shape, inertia);
    info.m_startWorldTransform = _previous = setup.pose * _toObject.inverse();
    info.m_friction = setup.friction;
    info.m_restitution = setup.bounce;
    info.m_linearSleepingThreshold = RestSpeed;
    info.m_angularSleepingThreshold = RestSpin;
    _body = std::make_unique<btRigidBody>(info);
    _body->setUserPointer(static_cast<Solid*>(this));

    // The ground is triangles without thickness, which a fast body would step over. It is swept as the largest ball
    // that fits inside it: a thin board that comes down tilted is stopped before its middle is through.
    btVector3 min, max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) / 2;
    _body->setCcdMotionThreshold(half[half.minAxis()]);
    _body->setCcdSweptSphereRadius(half[half.minAxis()]);

    PassThroughWhatHoldsIt();
    this->simulation->World().addRigidBody(_body.get());
}

MovingBody::~MovingBody() {
    while (_body->getNumConstraintRefs() > 0) {
        static_cast<MovingBody&>(SolidOf(_body->getConstraintRef(0)->getRigidBodyB())).Unjoin();
    }
    simulation->World().removeRigidBody(_body.get());
}

btCollisionShape& MovingBody::CenterShape() {
    // Bullet sweeps only a plain convex shape along its way, so a lone box, ball or capsule is given as it is.
    const int count = _shape.getNumChildShapes();
    const bool isPlain = count == 1 && _shape.getChildShape(0)->getShapeType() != CONVEX_HULL_SHAPE_PROXYTYPE;
    btVector3 min, max;
    _shape.getAabb(btTransform::getIdentity(), min, max);
    _toObject =
        (isPlain ? _shape.getChildTransform(0) : btTransform(btQuaternion::getIdentity(), (min + max) / 2)).inverse();
    for (int i = 0; i < count; ++i) _shape.updateChildTransform(i, _toObject * _shape.getChildTransform(i));
    return isPlain ? *_shape.getChildShape(0) : _shape;
}

void MovingBody::PassThroughWhatHoldsIt() {
    struct Neighbours : btBroadphaseAabbCallback {
        bool process(const btBroadphaseProxy* proxy) override {
            objects.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
            return true;
        }
        std::vector<const btCollisionObject*> objects;
    } neighbours;
    btVector3 min, max;
    _body->getAabb(min, max);
    simulation->World().getBroadphase()->aabbTest(min, max, neighbours);
    for (const btCollisionObject* other : neighbours.objects) {
        const Solid& solid = SolidOf(*other);
        if (solid.isLoose && Interlock(_shape, _previous, solid.Parts(), other->getWorldTransform())) {
            passesThrough.insert(solid.id);
        }
    }
}

void MovingBody::Join(MovingBody& parent, const btQuaternion& rest, btVector3 low, btVector3 high, float stiffness) {
    const btTransform anchor(rest, _body->getWorldTransform() * _toObject.getOrigin());
    _joint = std::make_unique<btGeneric6DofSpring2Constraint>(
        *parent._body, *_body, parent._body->getWorldTransform().inverseTimes(anchor), _toObject, RO_XYZ);
    for (int axis = 0; axis < 3; ++axis) {
        _joint->setLimit(axis, 0, 0);
        // Bullet measures the parent against the child.
        const float angle = _joint->getAngle(axis);
        float from = std::min(-high[axis], angle), to = std::max(-low[axis], angle);
        if (axis == 1) {
            from = std::max(from, -MaxTwist);
            to = std::min(to, MaxTwist);
        }
        _joint->setLimit(3 + axis, from, to);
        // A weak motor that aims at standstill is friction: limbs give way slowly and then stay.
        _joint->enableMotor(3 + axis, from < to);
        _joint->setMaxMotorForce(3 + axis, stiffness);
    }
    simulation->World().addConstraint(_joint.get(), true);
}

void MovingBody::Unjoin() {
    simulation->World().removeConstraint(_joint.get());
    _joint.reset();
}

void MovingBody::BeforeStep(float seconds) {
    _previous = _body->getWorldTransform();
    if (!_body->isActive()) {
        _secondsAwake = 0;
        return;
    }
    _secondsAwake += seconds;
    const bool isSettling = _secondsAwake > SettleSeconds && _body->getLinearVelocity().length() < SettleSpeed;
    _body->setDamping(_drag, isSettling ? SettleDamping : _angularDrag);
    _body->setLinearVelocity(Limited(_body->getLinearVelocity(), MaxSpeed));
    _body->setAngularVelocity(Limited(_body->getAngularVelocity(), MaxSpin));
    if (const float rested = _body->getDeactivationTime(); rested > 0) {
        _body->setDeactivationTime(rested + seconds * (RestClockRate - 1));
    }
}

btTransform MovingBody::Pose(float fraction) const {
    const btTransform& current = _body->getWorldTransform();
    const btTransform center(_previous.getRotation().slerp(current.getRotation(), fraction),
                             _previous.getOrigin().lerp(current.getOrigin(), fraction));
    return center * _toObject;
}

}  // namespace platform
