/*
 * Draws small scenes in a hidden window and reads back pixels to check shadows, mesh loading,
 * large models, bones, outlines and pictures drawn off the screen. The fixture provides the
 * models, a sun and a main camera. Its probes ask that camera where a point of the world lands,
 * capture a frame and look at the colour there, so drawing and camera maths are tested against
 * each other. Each probe draws a new frame, and a change made just before it must already show.
 */
#include "platform/render/camera.h"
#include "platform/render/gpu/render_target.h"
#include "platform/render/graphics.h"
#include "platform/render/model.h"
#include "platform/render/window.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

/// A camera at (0, 6, -10) that looks at the origin, under a sun that throws shadows towards +X.
class PictureTest : public WorldTest {
protected:
    PictureTest() {
        // The size has the shape of the 540 by 1110 canvas, so the picture fills it without bars.
        // Without grain, set below, the same scene gives comparable colours from one capture to
        // the next.
        Use<Window>().SetHiddenSize({144, 296});
        Use<Content>().Provide("models/probe", R"({ "models": {
            "floor": { "box": [40, 1, 40], "at": [0, -1, 0], "color": "#A0A0A0" },
            "block": { "box": [1, 2, 1], "color": "#C02020" },
            "arm": { "box": [1, 1, 1], "color": "#C02020", "bone": "Arm" },
            "blocks": { "box": [1, 2, 1], "color": "#C02020", "repeat": [[12, 2, 0, 0], [12, 0, 0, 2]] } } })");
        Build(R"({ "components": { "Environment": { "sunElevation": 45, "sunAzimuth": -90, "grain": 0 } } })");
        camera = Build(R"({ "position": [0, 6, -10], "components": { "Camera": {} } })")->Get<Camera>();
        camera->GetObject().LookAt(Vec3(0));
    }

    /// Draws a frame and reads it where the camera's own maths puts the point.
    glm::ivec3 ColorAt(Vec3 point) {
        const std::vector<std::uint8_t> pixels = Use<Graphics>().Capture();
        const glm::ivec2 size = Use<Graphics>().Size();
        const glm::ivec2 at(Vec2(camera->WorldToViewport(point)) * Vec2(size));
        // Viewport heights count from the bottom but the rows of pixels from the top, hence the
        // flip. Each pixel takes 4 bytes, and at() throws for a point outside the picture instead
        // of reading a wrong one.
        const std::size_t first = ((size.y - 1 - at.y) * size.x + at.x) * 4;
        return {pixels.at(first), pixels.at(first + 1), pixels.at(first + 2)};
    }

    bool IsRedAt(Vec3 point) {
        const glm::ivec3 color = ColorAt(point);
        // Light and shadow scale red and green alike, so the ratio tells the red blocks from the
        // grey floor at any brightness.
        return color.r > 2 * color.g;
    }

    Camera* camera = nullptr;
};

TEST_F(PictureTest, ScreenPointsLieWhereTheCameraLooksAndTellWhatIsBehind) {
    const Vec3 middle = camera->WorldToScreen(Vec3(0));
    EXPECT_LT(Distance(Vec2(middle), Vec2(ScreenSize) / 2.0F), 1e-3F);
    // From (0, 6, -10) to the origin is sqrt(36 + 100); z carries this depth, and is negative for
    // a point behind the camera.
    EXPECT_NEAR(middle.z, std::sqrt(136.0F), 1e-3F);
    const Vec3 point{1.5F, 2, 7};
    const Vec3 screen = camera->WorldToScreen(point);
    EXPECT_GT(screen.x, ScreenSize.x / 2);
    EXPECT_GT(screen.y, ScreenSize.y / 2);
    EXPECT_LT(Distance(camera->WorldToViewport(point), Vec3(Vec2(screen) / Vec2(ScreenSize), screen.z)), 1e-5F);
    EXPECT_LT(camera->WorldToScreen({0, 6, -20}).z, 0);
}

TEST_F(PictureTest, ShadowsFollowWhatMovesAndSceneryThatChanges) {
    Build(R"({ "components": { "Model": { "model": "probe/floor", "static": true } } })");
    // The block is 2 high and reaches to x = 0.5. A sun at 45 degrees throws a shadow as long as
    // the block is high, to x = 2.5, so 1.5 is in the middle of it.
    const Vec3 beside{1.5F, 0, 0};
    const int sunlit = ColorAt(beside).r;
    // The same steps run for a moving block and for a static one, whose shadow must be redrawn as
    // well when it is moved or destroyed.
    for (const bool isStatic : {false, true}) {
        Object* block = Build(R"({ "components": { "Model": "probe/block" } })");
        block->Get<Model>()->isStatic = isStatic;
        EXPECT_TRUE(IsRedAt({0, 1, -0.5F}));
        EXPECT_LT(ColorAt(beside).r, sunlit * 0.75F);
        block->SetPosition({0, 0, 3});
        EXPECT_NEAR(ColorAt(beside).r, sunlit, 3);
        EXPECT_LT(ColorAt(beside + Vec3(0, 0, 3)).r, sunlit * 0.75F);
        block->Destroy();
        RunFrames();
        EXPECT_FALSE(IsRedAt({0, 1, 2.5F}));
    }
}

TEST_F(PictureTest, ShadowsDrawnOverSeveralFramesComeOutAsThoseDrawnAtOnce) {
    Object* block = Build(R"({ "components": { "Model": { "model": "probe/block", "static": true } } })");
    const std::vector<std::uint8_t> atOnce = Use<Graphics>().Capture();
    block->SetPosition({0, 0, 3});
    // Draws once with the block elsewhere, so that the shadows on hand are wrong when it returns
    // and the hasty frames have to replace them.
    Use<Graphics>().DrawFrame();
    block->SetPosition({0, 0, 0});
    for (int frame = 0; frame < 30; ++frame) Use<Graphics>().DrawFrame(Pace::InHaste);
    const std::vector<std::uint8_t> spread = Use<Graphics>().Capture();
    // Up to 11 of 255 per channel may differ; pictures of different sizes are unequal as well.
    EXPECT_TRUE(std::ranges::equal(spread, atOnce, [](int a, int b) { return std::abs(a - b) < 12; }));
}

// So many faces are picked on another thread while the frame is drawn.
// Behind the loading page the level's meshes come onto the device, so that the frame in which it fades does not.
TEST_F(PictureTest, MeshesComeOntoTheDeviceWhileAPageCoversTheWorld) {
    bool isCovered = true;
    const Owner page;
    // The |= leaves a true set by another listener alone. The lambda holds isCovered by reference,
    // so clearing it later uncovers the world without a new listener.
    Use<Graphics>().prepareOverlay.Listen(&page, [&](bool* covered) { *covered |= isCovered; });
    // This frame runs before the models exist, so the count below belongs to them.
    Use<Graphics>().DrawFrame(Pace::InHaste);
    Build(R"({ "components": { "Model": { "model": "probe/floor", "static": true } } })");
    Build(R"({ "components": { "Model": "probe/block" } })");
    Use<Graphics>().DrawFrame(Pace::InHaste);
    // The block's own, and the static floor merged into its layer's.
    EXPECT_EQ(Use<Graphics>().Stats().meshesMade, 2);
    isCovered = false;
    Use<Graphics>().DrawFrame(Pace::InHaste);
    // The uncovered frame makes no mesh of its own and still shows the block, which proves that
    // both were ready.
    EXPECT_EQ(Use<Graphics>().Stats().meshesMade, 0);
    EXPECT_TRUE(IsRedAt({0, 1, -0.5F}));
}

TEST_F(PictureTest, ALargeModelIsDrawnWhole) {
    Build(R"({ "components": { "Model": "probe/blocks" } })");
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_TRUE(IsRedAt({0, 1, -0.5F}));
        EXPECT_TRUE(IsRedAt({2, 1, -0.5F}));
        EXPECT_TRUE(IsRedAt({-0.2F, 2, 4}));
        // The blocks stand 2 m apart and are 1 m wide, so x = 1 lies in the gap between two of
        // them. With four probes in each of three rounds, twelve frames have to agree.
        EXPECT_FALSE(IsRedAt({1, 0.3F, -0.6F}));
    }
}

TEST_F(PictureTest, APieceFollowsItsBoneEvenFromOutOfSight) {
    Object* figure = Build(R"({ "position": [50, 0, 0], "components": { "Model": "probe/arm" },
                                "children": [{ "name": "Arm", "position": [0, 0.5, 0] }] })");
    // The figure stands at x = 50, out of view, while its arm is moved to the middle of the scene.
    // Deciding by the figure's own place whether to draw would lose the arm.
    figure->Find("Arm")->SetPosition({-1, 2, 0});
    EXPECT_TRUE(IsRedAt({-1, 2, 0}));
    EXPECT_FALSE(IsRedAt({-1, 3.2F, 0}));
}

TEST_F(PictureTest, TheFillRateRevealsFromTheBottomAndTheOutlineSwitches) {
    Object* block = Build(R"({ "components": { "Model": "probe/block",
                                               "OutlineEffect": { "color": "#FF0000", "width": 100 } } })");
    // The block's side is at x = 0.5, so this point is 0.15 beyond it and is red only through the
    // outline.
    const Vec3 justOutside{0.65F, 1, 0};
    EXPECT_TRUE(IsRedAt(justOutside));
    block->Get<OutlineEffect>()->SetEnabled(false);
    EXPECT_FALSE(IsRedAt(justOutside));

    // 0.4 of the height of 2 fills the block up to 0.8: a point at 0.3 shows and one at 1.9 does
    // not.
    block->Get<Model>()->SetFloat("_FillRate", 0.4F);
    EXPECT_TRUE(IsRedAt({0, 0.3F, -0.5F}));
    EXPECT_FALSE(IsRedAt({0, 1.9F, -0.5F}));
}

TEST_F(PictureTest, APreviewIsDrawnOnATransparentGroundAndNotOnTheScreen) {
    Build(R"({ "layer": "Preview", "components": { "Model": "probe/block" } })");
    const Camera* preview = Build(R"({ "position": [0, 1, -5],
        "components": { "Camera": { "targetTexture": [400, 400], "layers": ["Preview"] } } })")
                                ->Get<Camera>();
    // A camera that draws into a texture must not take over as the main one, and the main one must
    // not show the preview's layer.
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_FALSE(IsRedAt({0, 1, -0.5F}));

    const Texture* picture = preview->targetTexture->Picture();
    ASSERT_TRUE(picture);
    // The texture asks for 400 by 400 but the picture comes out at 40 by 40, and the pixel index
    // below counts in rows of 40.
    ASSERT_EQ(picture->Size(), glm::ivec2(40, 40));
    // The deleter does nothing, because the picture still belongs to the preview's target; a
    // normal one would destroy it a second time.
    const std::shared_ptr<Texture> borrowed(const_cast<Texture*>(picture), [](Texture*) {});
    const std::vector<std::uint8_t> pixels = RenderTarget(borrowed, nullptr).ReadPixels();
    EXPECT_EQ(pixels[3], 0);
    // The first pixel is a corner beside the block, with alpha 0; row 20, column 20 is the middle,
    // where the block is opaque.
    EXPECT_EQ(pixels[(20 * 40 + 20) * 4 + 3], 255);
}

TEST_F(PictureTest, APhotographComesOutTheSameHoweverLargeTheOtherPicturesAre) {
    Build(R"({ "components": { "Model": "probe/block" } })");
    // Draws the screen first, so that the photograph is taken with buffers of the screen's size
    // already in place.
    Use<Graphics>().Capture();
    const std::vector<std::uint8_t> besideTheScreen = Use<Graphics>().ModelPicture("probe/block", {40, 40});
    EXPECT_EQ(besideTheScreen[3], 0);
    EXPECT_EQ(besideTheScreen[(20 * 40 + 20) * 4 + 3], 255);

    // Wider than the screen, so that all of them draw into a larger buffer.
    Build(R"({ "layer": "Preview",
               "components": { "Camera": { "targetTexture": [4000, 400], "layers": ["Preview"] } } })");
    Use<Graphics>().Capture();
    // The bytes must match exactly: a photograph may not depend on the size of the shared buffer.
    // The screen's own picture is probed afterwards for the same reason.
    EXPECT_EQ(Use<Graphics>().ModelPicture("probe/block", {40, 40}), besideTheScreen);
    EXPECT_TRUE(IsRedAt({0, 1, -0.5F}));
}

}  // namespace
}  // namespace platform
