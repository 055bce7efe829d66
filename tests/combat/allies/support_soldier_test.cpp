/*
 * Checks when a supporting soldier runs to cover and when enemies may pick him as their target,
 * using one ally who survives and one shot before the alarm.
 */
#include "combat/allies/support_soldier.h"

#include "combat/enemies/enemy_target_system.h"
#include "tests/combat/battlefield_test.h"

namespace game::allies {
namespace {

using SupportSoldierTest = BattlefieldTest;

TEST_F(SupportSoldierTest, RunsToCoverAtTheAlarmAndDrawsFireOnlyWhileAliveAndDue) {
    const auto place = [&](float x) {
        return Place("allies/spawner", {x, 0, 5}, R"({ "from": [0, 0, -4], "deadTimer": 3 })")->Find("Ally");
    };
    Object *lasting = place(0), *fallen = place(3);
    const auto target = [] {
        const auto info = Asset<enemies::EnemyTargetSystem>().GetTargetInfo();
        return info.DamageReceiver ? &info.DamageReceiver->GetObject() : nullptr;
    };
    RunSeconds(0.5F);
    Shoot(fallen, 1000);
    alarm.Set(true);
    RunSeconds(2.2F);
    EXPECT_NEAR(lasting->Position().z, 5, 0.1F);
    // 2.7 s have passed since the allies were placed, short of their deadTimer of 3; the next half
    // second takes them past it.
    EXPECT_EQ(target(), nullptr);

    RunSeconds(0.5F);
    for (int volley = 0; volley < 10; ++volley) EXPECT_EQ(target(), lasting);
    Shoot(lasting, 1000);
    EXPECT_EQ(target(), nullptr);
}

}  // namespace
}  // namespace game::allies
