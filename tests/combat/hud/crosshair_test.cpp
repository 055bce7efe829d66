/*
 * Checks that the aiming crosshair opens according to the speed of the finger and not to the
 * number of frames that a drag is spread over.
 */
#include "combat/hud/crosshair_view.h"
#include "combat/player/character_state.h"
#include "combat/weapons/weapon_type.h"
#include "platform/input/pointer.h"
#include "platform/ui/rect.h"
#include "tests/support/services_test.h"

namespace game::hud {
namespace {

using player::CharacterState;

class CrosshairTest : public ServicesTest {
protected:
    CrosshairTest() {
        Object* canvas = Build(R"({ "tag": "MainCanvas", "components": { "GlobalBinder": {}, "Canvas": {} } })");
        crosshair = Instantiate("hud/hud", canvas)->Find("CrosshairView");
        Shared<weapons::WeaponTypeVariable>("currentWeaponType").Set(weapons::WeaponType::Rifle);
        Shared<player::CharacterStateVariable>("characterState").Set(CharacterState::Aim);
        // Lets the crosshair settle after the change to aiming, so that the first reading is its
        // closed state.
        RunSeconds(3);
    }

    /// How far a piece of the aiming crosshair stands out, in canvas units.
    float Reach() const {
        return Rect::Of(crosshair->Find("Cross")->GetInChildren<CrosshairPart>()->GetObject()).AnchoredPosition().y;
    }

    Ref<Object> crosshair;
};

TEST_F(CrosshairTest, AFingerDraggedAsFastOpensItAsWideAtAnyFrameRate) {
    const float tight = Reach();
    std::vector<float> spreads;
    // The rate of 60 comes first because the other two are measured against it.
    for (const float frame : {1.0F / 60, 1.0F / 30, 1.0F / 144}) {
        frameSeconds = frame;
        Use<Pointer>().Press({400, 1200});
        RunFrames();
        // Across the screen at 600 canvas units a second, for long enough to settle.
        for (int i = 0; i < RoundToInt(1 / frame); ++i) {
            // The step grows with the length of the frame: 10 units at 60 frames a second, 20 at
            // 30. The whole drag is 600 units in one second at either rate.
            Use<Pointer>().Move(Pointer::Position() + Vec2(600 * frame, 0));
            RunFrames();
        }
        spreads.push_back(Reach() - tight);
        Use<Pointer>().Release();
        // Time for it to close again, so that the next rate starts from the same reach.
        RunSeconds(3);
    }
    EXPECT_GT(spreads[0], 5) << "canvas units at 60 frames a second";
    EXPECT_NEAR(spreads[1], spreads[0], 0.1F * spreads[0]) << "at 30 frames a second";
    EXPECT_NEAR(spreads[2], spreads[0], 0.1F * spreads[0]) << "at 144 frames a second";
}

}  // namespace
}  // namespace game::hud
