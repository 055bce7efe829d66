/*
 * Feeds made-up frame times to the governor and checks its scale under rare hitches, a steady
 * overload and a light load.
 */
#include "platform/render/resolution_governor.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ResolutionGovernor, IgnoresHitchesSettlesWithinAFrameAndRecovers) {
    ResolutionGovernor governor;
    // One frame in ten lifts the mean to 42.6 ms, yet the scale must stay at 1.
    for (int frame = 0; frame < 600; ++frame) governor.Note(frame % 10 == 0 ? 300 : 14);
    EXPECT_EQ(governor.Scale(), 1);

    const auto changesWhile = [&](float fullMilliseconds) {
        int changes = 0;
        for (int frame = 0; frame < 3000; ++frame) {
            const float before = governor.Scale();
            // The cost goes with the pixel count, so with the square of the scale: 28 ms in full
            // is 15.75 ms at 0.75.
            governor.Note(fullMilliseconds * before * before);
            changes += governor.Scale() != before;
        }
        return changes;
    };
    EXPECT_EQ(changesWhile(28), 2);
    EXPECT_LT(28 * governor.Scale() * governor.Scale(), 16);
    changesWhile(10);
    EXPECT_EQ(governor.Scale(), 1);
}

}  // namespace
}  // namespace platform
