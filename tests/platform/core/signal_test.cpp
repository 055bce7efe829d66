/*
 * Checks that signals and variables stay orderly when their listeners interfere: they add, remove
 * and raise from within a raise, or destroy an owner or the signal itself. A variable passes its
 * changes on through such a signal.
 */
#include "platform/core/variable.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

TEST(Signal, ListenersMayAddRemoveAndRaiseDuringARaise) {
    Owner owner;
    Signal<int> signal;
    std::string log;
    ListenerId second{};
    signal.Listen(&owner, [&](int depth) {
        log += "a" + std::to_string(depth);
        // Ends the recursion after one nested raise. That raise hears a, c and the new n; the
        // outer one then goes on with c alone, since b is removed and n was added after it began.
        if (depth > 0) return;
        signal.Remove(second);
        signal.Listen(&owner, [&] { log += "n"; });
        signal.Raise(1);
    });
    second = signal.Listen(&owner, [&] { log += "b"; });
    signal.Listen(&owner, [&] { log += "c"; });
    signal.Raise(0);
    EXPECT_EQ(log, "a0a1cnc");
}

TEST(Signal, ListenersAndCallbacksEndWithTheirOwnerOrTheSignal) {
    Owner survivor;
    auto owner = std::make_unique<Owner>();
    auto signal = std::make_unique<Signal<>>();
    int calls = 0;
    const Callback<> callback{owner.get(), [&] { ++calls; }};
    signal->Listen(&survivor, [&] { owner.reset(); });
    signal->Listen(owner.get(), [&] { ++calls; });
    // Destroys the signal while it is being raised; the raise must stop there and not reach the
    // fourth listener.
    signal->Listen(&survivor, [&] { signal.reset(); });
    signal->Listen(&survivor, [&] { ++calls; });
    signal->Raise();
    // The owner of the callback went during the raise, so this call does nothing.
    callback();
    EXPECT_EQ(calls, 0);
}

using VariableTest = WorldTest;

TEST_F(VariableTest, NotifiesOnlyOfChangesAndKeepsOneType) {
    Use<Content>().Provide("variables/test", R"({"testScore": 3})");
    IntVariable& score = Shared<IntVariable>("testScore");
    Owner owner;
    std::vector<std::pair<int, int>> changes;
    score.OnChangedFrom.Listen(&owner, [&](int old, int now) { changes.emplace_back(old, now); });
    score.Set(3);
    score.ForceSet(3);
    SetSharedText("testScore", "4");
    // 4 + INT32_MAX would overflow; the sum stops at the maximum instead.
    score.Add(INT32_MAX);
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 3}, {3, 4}, {4, INT32_MAX}}));
    EXPECT_THROW(Shared<BoolVariable>("testScore"), ContentError);
    EXPECT_THROW(Shared<IntVariable>("testMissing"), ContentError);
}

}  // namespace
}  // namespace platform
