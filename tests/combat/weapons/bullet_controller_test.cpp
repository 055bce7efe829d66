/*
 * Follows one sniper tracer through flight, arrival and removal on the simulated clock.
 */
#include "combat/weapons/bullet_controller.h"

#include "tests/support/services_test.h"

namespace game::weapons {
namespace {

using BulletControllerTest = ServicesTest;

TEST_F(BulletControllerTest, ASniperTracerShowsItsSlugOnlyInFlightAndGoesTwoSecondsAfterArriving) {
    // The Ref turns false once its object is destroyed, which the last check relies on.
    const Ref<Object> tracer = Instantiate("Bullets/sniper", {0, 1, 0}, NoRotation);
    const Object& slug = *tracer->Find("Core");
    tracer->Get<BulletController>()->Init({0, 1, 30}, 0.5F);
    RunSeconds(0.25F);
    EXPECT_TRUE(slug.IsActive());
    EXPECT_THAT(tracer->Position().z, testing::AllOf(testing::Gt(1), testing::Lt(29)));
    RunSeconds(0.3F);
    EXPECT_FALSE(slug.IsActive());
    EXPECT_FLOAT_EQ(tracer->Position().z, 30);
    // Arrival at 0.5 s plus two seconds is 2.5 s: the checks fall at 2.35 and 2.65.
    RunSeconds(1.8F);
    EXPECT_TRUE(tracer);
    RunSeconds(0.3F);
    EXPECT_FALSE(tracer);
}

}  // namespace
}  // namespace game::weapons
