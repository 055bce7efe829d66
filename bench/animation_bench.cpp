/*
 * Times one animation step for thirteen figures made from the same template. Setup gives them the
 * same flags and the same aim target, and the timed loop then calls Advance on each animator
 * directly, so the rest of a world frame is not part of the result.
 */
#include <benchmark/benchmark.h>

#include "platform/animation/aim_constraint.h"
#include "platform/animation/animator.h"
#include "platform/assets/templates.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

/// The soldiers of the heaviest fight, half of them running between two gaits and half aiming.
void AnimateSoldiers(benchmark::State& state) {
    constexpr int Soldiers = 13;
    World world;
    Object* target = Object::Create("Target");
    target->SetPosition({5, 4, 30});
    std::vector<Animator*> animators;
    for (int i = 0; i < Soldiers; ++i) {
        auto* animator = animators.emplace_back(Instantiate<Animator>("figures/default_enemy"));
        animator->SetBool("alarm", true);
        animator->SetBool("aim", true);
        // Even indices get 2 and odd ones 0, so of the thirteen soldiers seven have speed and six
        // have none.
        animator->SetFloat("speed", i % 2 == 0 ? 2 : 0);
        animator->Get<AimConstraint>()->target = target;
        animator->Get<AimConstraint>()->weight = 1;
    }
    for ([[maybe_unused]] auto frame : state) {
        for (Animator* animator : animators) animator->Advance(1.0F / 60);
    }
}
BENCHMARK(AnimateSoldiers)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace platform
