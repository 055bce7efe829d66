/*
 * Runs casts, overlaps, ragdolls, forces and falling bodies against small scenes built from JSON,
 * and compares the results with distances worked out by hand. The fixture supplies a terrain with
 * one box on it, a way to switch all bodies of a figure between posed and falling, and a set of
 * tilts for dropping things. Bodies in the drop tests are built kinematic, placed, and then
 * released, and are destroyed before the next drop. The ground near the origin lies at height 0,
 * so a body's height tells whether it rests on the ground or has sunk in.
 */
#include "platform/physics/physics.h"

#include <functional>

#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view Figure = R"({ "name": "Figure", "children": [
  { "name": "Hips", "position": [0, 1, 0],
    "components": { "BoxCollider": { "size": [0.3, 0.2, 0.2] }, "RigidBody": { "mass": 14 } }, "children": [
    { "name": "Chest", "position": [0, 0.1, 0],
      "components": { "BoxCollider": { "center": [0, 0.22, 0], "size": [0.34, 0.44, 0.22] },
                      "RigidBody": { "mass": 22 }, "Joint": { "x": [-20, 40], "y": [-20, 20] } }, "children": [
      { "name": "Head", "position": [0, 0.45, 0],
        "components": { "SphereCollider": { "center": [0, 0.12, 0], "radius": 0.12 },
                        "RigidBody": { "mass": 5 }, "Joint": { "x": [-30, 30], "z": [-20, 20] } } },
      { "name": "Arm", "position": [0.22, 0.4, 0],
        "components": { "CapsuleCollider": { "to": [0, -0.55, 0], "radius": 0.05 },
                        "RigidBody": { "mass": 3 }, "Joint": { "x": [-150, 40], "z": [0, 80] } } } ] },
    { "name": "Thigh", "position": [0, -0.1, 0],
      "components": { "CapsuleCollider": { "to": [0, -0.4, 0], "radius": 0.08 },
                      "RigidBody": { "mass": 9 }, "Joint": { "x": [-100, 10] } }, "children": [
      { "name": "Shin", "position": [0, -0.43, 0],
        "components": { "CapsuleCollider": { "to": [0, -0.4, 0], "radius": 0.06 },
                        "RigidBody": { "mass": 5 }, "Joint": { "x": [0, 130] } } } ] } ] } ] })";

std::vector<std::string> Names(const std::vector<RayHit>& hits) {
    std::vector<std::string> names;
    for (const RayHit& hit : hits) names.push_back(hit.object->Name());
    return names;
}

class PhysicsTest : public WorldTest {
protected:
    // Adds a 2 m box at (10, 0, 10) to the terrain, so that one collider holds both ground and a
    // closed solid.
    Object* BuildTerrain() {
        Use<Content>().Provide("models/test_ground", R"({ "color": "#808080", "solid": true, "pieces": [
          { "terrain": { "area": [-30, -30, 30, 90], "cell": 3 } }, { "box": [2, 2, 2], "at": [10, 0, 10] } ] })");
        return Build(R"({ "name": "Ground", "components": { "ModelCollider": { "model": "test_ground" } } })");
    }
    /// Calls `drop` for a piece pitched and rolled every way that it might land.
    static void ForEachTilt(const std::function<void(float pitch, float roll)>& drop) {
        // Nine pitches times five rolls make 45 drops per call. The steps are whole numbers, which
        // a float adds up exactly, so the last value of 80 is reached.
        for (float pitch = -80; pitch <= 80; pitch += 20) {
            for (float roll = -80; roll <= 80; roll += 40) drop(pitch, roll);
        }
    }
    static void SetKinematic(Object& root, bool isKinematic) {
        for (RigidBody* body : root.GetAllInChildren<RigidBody>()) body->SetKinematic(isKinematic);
    }
    Physics& physics = Use<Physics>();
};

TEST_F(PhysicsTest, CastsNeverPassThroughAVeryLongWall) {
    Build(
        R"({ "position": [0, 0, 40], "rotation": [0, 7, 0], "components": { "BoxCollider": { "size": [144, 30, 0.3] } } })");
    // The wall is 144 m long but 0.3 m thick and turned by 7 degrees. The 91 directions strike it
    // far out to both sides, where rounding along so long a box would first let a ray slip
    // through.
    for (int degrees = -45; degrees <= 45; ++degrees) {
        const Vec3 direction = Euler(0, static_cast<float>(degrees), 0) * WorldForward;
        EXPECT_TRUE(physics.Raycast({0, 1, 0}, direction, 100)) << degrees;
        EXPECT_TRUE(physics.SphereCast({0, 1, 0}, 0.05F, direction, 100)) << degrees;
    }
}

TEST_F(PhysicsTest, CastsMeetAFigureInThePoseItHasNow) {
    Object* figure = Build(Figure);
    figure->SetPosition({0, 0, 60});
    // At x = 0.16 the ball meets the chest, which reaches to 0.17, and also brushes the arm at
    // 0.22: they are 0.06 apart, less than the two radii of 0.03 + 0.05. The chest's front is 0.11
    // nearer than its middle, so it comes first.
    const auto shoot = [&] { return physics.SphereCastAll({0.16F, 1.47F, 0}, 0.03F, WorldForward, 100); };
    EXPECT_THAT(Names(shoot()), ElementsAre("Chest", "Arm"));

    // The turn points the arm at the shooter, so it is now struck before the chest. No frame runs
    // in between: the cast has to see the new pose by itself.
    figure->Find("Arm")->SetLocalEulerAngles({90, 0, 0});
    const std::vector<RayHit> hits = shoot();
    ASSERT_THAT(Names(hits), ElementsAre("Arm", "Chest"));
    // The distance is how far the ball's centre travels, so it stops a radius short at 59.86,
    // while the point of contact lies on the surface at 59.89.
    EXPECT_NEAR(hits[1].distance, 60 - 0.11F - 0.03F, 0.005F);
    EXPECT_NEAR(hits[1].point.z, 60 - 0.11F, 0.005F);
    EXPECT_NEAR(hits[1].normal.z, -1, 0.01F);
    EXPECT_EQ(hits[1].body.Get(), figure->Find("Chest")->Get<RigidBody>());

    // An inactive figure takes its colliders out of the queries at once, again without a frame.
    figure->SetActive(false);
    EXPECT_THAT(shoot(), IsEmpty());
}

TEST_F(PhysicsTest, QueriesSkipWhatHoldsTheStartAndWhatIsFilteredOut) {
    Build(R"({ "children": [
      { "name": "Around", "components": { "SphereCollider": { "radius": 1 } } },
      { "name": "Trigger", "position": [0, 0, 3], "components": { "BoxCollider": { "isTrigger": true } } },
      { "name": "Eye", "layer": "Eye", "position": [0, 0, 5], "components": { "SphereCollider": {} } },
      { "name": "Wall", "position": [0, 0, 9], "scale": 4, "components": { "BoxCollider": {} } } ] })");
    const Vec3 start{0, 0, -0.5F};
    // The start lies within the sphere "Around", so that one is left out, and the rest come in
    // order of distance.
    EXPECT_THAT(Names(physics.SphereCastAll(start, 0, WorldForward, 50)), ElementsAre("Trigger", "Eye", "Wall"));
    // Here the centre starts 0.05 outside the sphere, but the ball of radius 0.1 overlaps it
    // already, which counts as holding the start. After 4 m the ball reaches z = 3.05, past the
    // trigger's face at 2.5 and short of the eye at 4.5.
    EXPECT_THAT(Names(physics.SphereCastAll({0, 0, -1.05F}, 0.1F, WorldForward, 4)), ElementsAre("Trigger"));
    const auto wall = physics.Raycast(start, WorldForward * 3.0F, 50, LayerMask::Of({"Default"}), Triggers::Ignore);
    ASSERT_TRUE(wall);
    // The wall's scale of 4 brings its face to z = 7, which is 7.5 from the start. The direction
    // has a length of 3, so the distance is in metres and not in multiples of the direction.
    EXPECT_NEAR(wall->distance, 7.5F, 0.005F);
    // A direction of zero length gives no hit.
    EXPECT_FALSE(physics.Raycast(start, Vec3(0), 50));

    // The trigger ends at z = 3.5 and the eye begins at 4.5, both 0.5 from the centre: a radius of
    // 0.6 reaches the two and 0.4 reaches neither.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 4}, 0.6F).size(), 2U);
    EXPECT_EQ(physics.OverlapSphere({0, 0, 4}, 0.4F).size(), 0U);
    // A radius of 0 still finds the box that contains the point.
    EXPECT_EQ(physics.OverlapSphere({0, 0, 9}, 0).size(), 1U);
}

TEST_F(PhysicsTest, AModelIsSolidFromOutsideOnly) {
    BuildTerrain();
    // The ball's centre sinks by 2 over 70 m, from 2.03 to 0.03, which is its radius, so it
    // touches level ground at z = 70.
    const auto ground = physics.SphereCast({0, 2.03F, 0}, 0.03F, {0, -2, 70}, 100);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.z, 70, 0.1F);
    EXPECT_NEAR(ground->normal.y, 1, 0.01F);
    EXPECT_NEAR(physics.Raycast({10, 1, 0}, WorldForward, 50)->distance, 9, 0.01F);
    // Seen from below, the terrain lets the ray pass; likewise a cast that starts inside the box
    // leaves it without a hit.
    EXPECT_FALSE(physics.Raycast({0, -1, 0}, WorldUp, 5));
    EXPECT_FALSE(physics.SphereCast({10, 1, 10}, 0.03F, WorldForward, 5));
}

TEST_F(PhysicsTest, ARagdollFallsInOnePieceComesToRestAndGetsUpAgain) {
    BuildTerrain();
    Object* figure = Build(Figure);
    // Release comes before the push, because a force given to a kinematic body is lost.
    SetKinematic(*figure, false);
    figure->Find("Head")->Get<RigidBody>()->AddForce({0, 0, -1500});
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames();
        // The knee turns about x, so the quaternion's x is the sine of half the angle: 0.5 stands
        // for 60 degrees. A quaternion and its negative are the same turn, so the sign of w below
        // settles which way the knee bends.
        const float knee = DeltaAngle(0, 2 * RadiansToDegrees * std::asin(figure->Find("Shin")->LocalRotation().x));
        // The joint allows 0 to 130 degrees; 12 degrees of slack are left for the solver during
        // hard impacts.
        ASSERT_GT(knee * glm::sign(figure->Find("Shin")->LocalRotation().w), -12) << "the knee bent forwards";
    }
    for (const RigidBody* body : figure->GetAllInChildren<RigidBody>()) {
        EXPECT_TRUE(body->IsResting()) << body->GetObject().Name();
        // Each collider's centre has to lie above the ground and below 0.5, so no part has sunk in
        // and none is still upright.
        EXPECT_THAT(body->Get<Collider>()->Center().y, testing::AllOf(testing::Gt(0.02F), testing::Lt(0.5F)));
    }
    EXPECT_LT(figure->Find("Head")->Position().z, -0.3F);

    SetKinematic(*figure, true);
    RunSeconds(0.5F);
    // Back under kinematic control the figure returns to the pose it was built in, with the head
    // at 1.55. The cast below goes through the middle of the head's sphere, 0.12 higher, so the
    // collider has come back too.
    EXPECT_LT(Distance(figure->Find("Head")->Position(), {0, 1.55F, 0}), 0.001F);
    EXPECT_THAT(Names(physics.SphereCastAll({0, 1.67F, -5}, 0, WorldForward, 10)), ElementsAre("Head"));
}

TEST_F(PhysicsTest, AForceActsForOneStepAndSlowMotionStaysSmooth) {
    auto* body =
        Build(R"({ "components": { "BoxCollider": {}, "RigidBody": { "mass": 2, "drag": 0 } } })")->Get<RigidBody>();
    // The body is still kinematic here, so this push must leave no trace in the z velocity.
    body->AddForce({0, 0, 600});
    body->SetKinematic(false);
    body->AddForce({600, 0, 0});
    RunFrames(10);
    // Ten frames pass, yet the speed is that of a single step, force / mass * step. Without drag
    // it then stays as it is.
    EXPECT_NEAR(body->Velocity().x, 600 / 2 * Time::FixedStep(), 0.001F);
    EXPECT_EQ(body->Velocity().z, 0);

    Time::SetScale(0.01F);
    RunFrames();
    const float before = body->GetObject().Position().x;
    RunFrames();
    // One frame now covers a hundredth of its usual game time, and the body has to move by just
    // that share instead of waiting and then jumping by a whole step.
    EXPECT_NEAR(body->GetObject().Position().x - before, body->Velocity().x * FrameSeconds * 0.01F, 0.0001F);
}

TEST_F(PhysicsTest, AFastBodyLandsOnThinGroundAndReportsItOnce) {
    Object* ground = BuildTerrain();
    auto* body = Build(R"({ "position": [1, 25, 1], "components": {
      "BoxCollider": { "size": 0.15 }, "RigidBody": { "isKinematic": false, "bounce": 0 } } })")
                     ->Get<RigidBody>();
    std::vector<Collision> collisions;
    body->OnCollisionEnter.Listen(body, [&](const Collision& collision) { collisions.push_back(collision); });
    RunSeconds(5);
    // Half the size of 0.15 is where the centre of a body at rest belongs.
    EXPECT_NEAR(body->GetObject().Position().y, 0.075F, 0.02F);
    // Lying on the ground for the rest of the 5 s must not count as new contact.
    ASSERT_EQ(collisions.size(), 1U);
    EXPECT_EQ(collisions[0].other.Get(), ground);
    EXPECT_GT(collisions[0].normal.y, 0.9F);

    // The body has come to rest by now, and losing its support has to set it falling again.
    ground->Destroy();
    RunSeconds(1);
    EXPECT_LT(body->GetObject().Position().y, -1);
}

// A soldier's dropped rifle: thinner than it falls in a step, it lands on an end or an edge and tips over.
TEST_F(PhysicsTest, AThinBodyThatLandsTiltedStaysOnTheGround) {
    BuildTerrain();
    // From 0.3 m a steep rifle starts with its lower end in the ground: half its length is 0.42,
    // of which a pitch of 80 degrees turns about 0.41 downwards. It has to be pushed out rather
    // than through.
    for (const float height : {0.3F, 1.3F}) {
        ForEachTilt([&](float pitch, float roll) {
            Object* rifle = Build(R"({ "components": {
              "BoxCollider": { "size": [0.1, 0.14, 0.84] }, "RigidBody": { "mass": 0.4, "bounce": 0.25 } } })");
            rifle->SetPose({1, height, 1}, Euler(pitch, 30, roll));
            rifle->Get<RigidBody>()->SetKinematic(false);
            RunSeconds(2);
            EXPECT_GT(rifle->Position().y, 0.02F)
                << "from " << height << " m, pitched " << pitch << ", rolled " << roll;
            rifle->Destroy();
        });
    }
}

// A block of a broken wall: thrown down at the ground it lands on a face, an edge or a corner, several corners at once.
TEST_F(PhysicsTest, ABlockThrownDownAtTheGroundStaysOnIt) {
    BuildTerrain();
    for (const float speed : {6.0F, 10.0F, 15.0F}) {
        ForEachTilt([&](float pitch, float roll) {
            Object* block = Build(R"({ "components": {
              "BoxCollider": { "size": [0.79, 0.5, 0.3] }, "RigidBody": { "mass": 1.3, "friction": 0.7 } } })");
            // The tilt also shifts the place, by up to 2 m in x and 1.6 m in z, so that the drops
            // strike different spots of the terrain's 3 m cells.
            block->SetPose({1.3F + pitch / 40, 1, 1.7F + roll / 50}, Euler(pitch, 35, roll));
            auto* body = block->Get<RigidBody>();
            body->SetKinematic(false);
            body->SetVelocity({speed * 0.3F, -speed, speed * 0.2F});
            RunSeconds(2);
            // Lying on its broadest face the block's centre is at 0.15, so 0.14 leaves 1 cm for
            // sinking in.
            EXPECT_GT(block->Position().y, 0.14F) << "at " << speed << " m/s, pitched " << pitch << ", rolled " << roll;
            block->Destroy();
        });
    }
}

// A board of a crate shot down from on high: thinner than it falls in a step, it lands tilted and spinning.
TEST_F(PhysicsTest, AThinBoardThatFallsFromHighStaysOnTheGround) {
    BuildTerrain();
    for (const float height : {5.0F, 8.0F}) {
        for (const float spin : {0.0F, 6.0F}) {
            ForEachTilt([&](float pitch, float roll) {
                Object* board = Build(R"({ "components": {
                  "BoxCollider": { "size": [0.8, 0.3, 0.07] }, "RigidBody": { "mass": 0.5 } } })");
                board->SetPose({1.3F + pitch / 40, height, 1.7F + roll / 50}, Euler(pitch, 35, roll));
                auto* body = board->Get<RigidBody>();
                body->SetKinematic(false);
                body->SetVelocity({1, -2, 0.5F});
                // The body is released first, since a kinematic body would drop what pushes it.
                // The spins of 0 and 6 compare a plain fall with a tumbling one.
                body->AddTorque({spin, 0, spin / 2});
                RunSeconds(3);
                // The flattest rest puts the centre at 0.035, half the thickness.
                EXPECT_GT(board->Position().y, 0.02F)
                    << "from " << height << " m, spun " << spin << ", pitched " << pitch << ", rolled " << roll;
                board->Destroy();
            });
        }
    }
}

// A board of a crate shot down from on high comes down almost flat, at 9.5 m/s. The level lanes are long runs of one
// height, and wherever along them it lands its fall is swept and stopped on the ground.
TEST_F(PhysicsTest, ABoardThatLandsFlatOnALongLevelStretchStaysOnIt) {
    Use<Content>().Provide("models/test_lanes", R"({ "color": "#808080", "solid": true, "pieces": [
      { "terrain": { "area": [-60, -24, 60, 128], "cell": 4 } } ] })");
    Build(R"({ "components": { "ModelCollider": { "model": "test_lanes" } } })");
    // Steps of 1.3 m do not divide the 4 m cells, so the 77 places fall at changing distances from
    // the cell borders.
    for (float x = -50; x < 50; x += 1.3F) {
        for (const float z : {20.9F, 21.6F, 22.3F, 23.0F}) {
            Object* board = Build(R"({ "components": {
              "BoxCollider": { "size": [0.8, 0.3, 0.07] }, "RigidBody": { "mass": 0.5 } } })");
            // A pitch of 90 would turn the thin side straight down; 101 leaves the board 11
            // degrees off flat before the roll.
            board->SetPose({x, 0.22F, z}, Euler(101, 6, 13));
            auto* body = board->Get<RigidBody>();
            body->SetKinematic(false);
            body->SetVelocity({-0.56F, -9.5F, -0.57F});
            RunSeconds(0.5F);
            EXPECT_GT(board->Position().y, 0.02F) << "at " << x << ", " << z;
            board->Destroy();
        }
    }
}

// Should a piece still slip through, it must not fall for ever.
TEST_F(PhysicsTest, APieceWhollyBelowTheGroundComesToRestThere) {
    BuildTerrain();
    auto* piece = Build(R"({ "position": [1, -3, 1], "components": {
      "BoxCollider": { "size": 0.3 }, "RigidBody": { "isKinematic": false } } })")
                      ->Get<RigidBody>();
    // The second box starts above the same spot and has to land as usual, at half its size.
    // Catching what is below must not hold up what is still falling.
    auto* held = Build(R"({ "position": [1, 1, 1], "components": {
      "BoxCollider": { "size": 0.3 }, "RigidBody": { "isKinematic": false } } })")
                     ->Get<RigidBody>();
    RunSeconds(2);
    EXPECT_NEAR(piece->GetObject().Position().y, -3, 0.1F);
    EXPECT_TRUE(piece->IsResting());
    EXPECT_NEAR(held->GetObject().Position().y, 0.15F, 0.02F);
}

TEST_F(PhysicsTest, AnExplosionThrowsWhatIsInRangeAndStuckBodiesPartGently) {
    Object* root = Build(R"({ "children": [
      { "position": [1, 0, 0], "components": { "BoxCollider": {}, "RigidBody": { "isKinematic": false } } },
      { "position": [9, 0, 0], "components": { "BoxCollider": {}, "RigidBody": { "isKinematic": false } } },
      { "position": [9.3, 0, 0], "components": { "BoxCollider": {}, "RigidBody": {} } } ] })");
    const std::vector<RigidBody*> bodies = root->GetAllInChildren<RigidBody>();
    for (RigidBody* body : bodies) body->AddExplosionForce(1200, Vec3(0), 4, 1);
    RunFrames(10);
    // At 1 m of a 4 m range the force is down to three quarters. The last argument lowers the
    // blast's origin by 1 m, so the push goes equally outwards and up, and x gets 1 / sqrt(2) of
    // it.
    EXPECT_NEAR(bodies[0]->Velocity().x, 1200 * 0.75F * Time::FixedStep() / std::sqrt(2.0F), 0.2F);
    EXPECT_GT(bodies[0]->Velocity().y, 5);
    // This body is out of range and stuck 0.7 m deep in the kinematic one beside it, but must not
    // be flung sideways.
    EXPECT_EQ(bodies[1]->GetObject().Position().x, 9);
}

}  // namespace
}  // namespace platform
