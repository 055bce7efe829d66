/*
 * Checks two tutorial edge cases: a practice dummy killed before it stands up, and a weapon switch
 * lesson for a weapon that the screen cannot show.
 */
#include "campaign/levels/sub_step.h"
#include "campaign/tutorials/tutorial_system.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/weapons/weapon_system.h"
#include "platform/ui/ui.h"
#include "tests/support/services_test.h"

namespace game::tutorials {
namespace {

using TutorialsTest = ServicesTest;

TEST_F(TutorialsTest, ADummyThatIsShotBeforeItRisesStaysDown) {
    Object& cover = *Build(R"({ "template": "levels/parts/cover_low_right", "children": [
        { "name": "Shot", "template": "tutorials/dummy" }, { "name": "Spared", "template": "tutorials/dummy" } ] })");
    // The height of the mesh's up vector: 1 when it stands upright, 0 when it lies flat.
    const auto uprightness = [&](const char* name) { return cover.Find(name)->Find("Mesh")->Up().y; };
    cover.Get<levels::SubStep>()->Begin();
    RunSeconds(1);
    // One second in, the dummies have yet to rise; the spared one proves that the other would have
    // risen by the end.
    cover.Find("Shot")->GetInChildren<enemies::EnemyController>()->health->Set(0);
    RunSeconds(3);
    EXPECT_NEAR(uprightness("Spared"), 1, 0.01F);
    EXPECT_NEAR(uprightness("Shot"), 0, 0.01F);
}

TEST_F(TutorialsTest, AWeaponThatHasNoCellIsNotTaught) {
    auto& owned = *Asset<weapons::WeaponSystem>().availableWeapons;
    owned.Add({.key = "retired"});
    auto& host = *Build(R"({ "components": { "Canvas": {} } })")->Get<Canvas>();
    // No frame runs in between, so the routine must end before its first wait.
    EXPECT_FALSE(host.StartRoutine(Asset<TutorialSystem>().ShowWeaponSwitchTutorial()).IsRunning());
}

}  // namespace
}  // namespace game::tutorials
