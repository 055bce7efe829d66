/*
 * Draws small screens and checks the captured pixels, then drives Atlas, KeptFences and
 * RenderTarget directly. The screen tests build a page from JSON and read the frame back as bytes,
 * four to a pixel with the top row first. The atlas tests depend on order: they let time pass and
 * call BeginFrame, which may drop pictures or start the sheet afresh, and then ask Find what is
 * left. The last test compares a picture prepared in advance with the same one drawn on demand.
 */
#include <random>
#include <set>

#include "platform/render/camera.h"
#include "platform/render/gpu/driver_traits.h"
#include "platform/render/gpu/kept_fences.h"
#include "platform/render/gpu/render_target.h"
#include "platform/render/gpu/texture.h"
#include "platform/render/graphics.h"
#include "platform/ui/draw/atlas.h"
#include "platform/ui/sprite.h"
#include "tests/platform/ui/ui_test.h"

namespace platform {
namespace {

using DrawingTest = UiTest;

TEST_F(DrawingTest, FillsMasksHolesAndGroupsReachTheRightPixels) {
    // The masked child is 380 wide in a mask 200 wide, so the point (750, 200) shows whether it is
    // cut off. The group's 0.5 turns 255 into 128.
    Screen(
        R"({ "name": "Dial", "components": { "Rect": ["bottomLeft", 0, 0, 400, 400], "Image": { "fill": "Clockwise", "fillAmount": 0.7 } } },
              { "components": { "Rect": ["bottomLeft", 500, 0, 200, 400], "Mask": {}, "CanvasGroup": 0.5 }, "children": [
                { "components": { "Rect": { "size": 380 }, "Image": {} } } ] },
              { "name": "Hole", "components": { "Rect": ["top", 0, -100, 200, 200] } },
              { "components": { "Rect": ["topBand", 0, 400], "CutoutMaskImage": { "hole": "Hole", "sprite": "shapes/hole_circle" } } })");
    const std::vector<std::uint8_t> pixels = Use<Graphics>().Capture();
    const glm::ivec2 size = Use<Graphics>().Size();
    // Points are measured from the bottom left. The dial is lit for 0.7 * 360 = 252 degrees
    // clockwise from the top: (100, 100) lies at 225 and is lit, (20, 180) at about 264 and is
    // dark. The last point is within the hole's square but outside its circle: 92 off the centre
    // both ways is 130 away, and the radius is 100.
    const std::pair<Vec2, int> cases[] = {
        {{300, 300}, 255},  {{100, 100}, 255}, {{20, 180}, 0},     {{100, 300}, 0},  // the dial
        {{600, 200}, 128},  {{750, 200}, 0},                                         // the mask
        {{100, 2760}, 255}, {{720, 2760}, 0},  {{628, 2668}, 255},                   // the veil
    };
    for (const auto& [point, brightness] : cases) {
        const glm::ivec2 at = Vec2(point.x, ScreenSize.y - point.y) / ScreenSize * Vec2(size);
        EXPECT_NEAR(pixels[static_cast<std::size_t>(at.y * size.x + at.x) * 4], brightness, 3)
            << point.x << ", " << point.y;
    }
}

TEST_F(DrawingTest, ACamerasTextureIsShownUpright) {
    const Object* stage = Build(R"({ "children": [
        { "components": { "Camera": { "targetTexture": [1440, 2960] } } },
        { "position": [0, 0.5, 4], "components": { "Model": "covers/sandbags_low" } } ] })");
    Screen(R"({ "name": "View", "components": { "Image": {} } })");
    The<Image>("View").texture = stage->GetInChildren<Camera>()->targetTexture;
    const std::vector<std::uint8_t> pixels = Use<Graphics>().Capture();
    const auto middle = pixels.begin() + std::ssize(pixels) / 2;
    // This counts bytes, not pixels, and leaving out 255 keeps a full alpha from passing for
    // light.
    const auto isLit = [](std::uint8_t value) { return value > 20 && value < 255; };
    // The model is raised by 0.5 and shows in the upper half, which comes first in the bytes. An
    // upside-down texture would put it in the other half.
    EXPECT_GT(std::count_if(pixels.begin(), middle, isLit), 1000);
    EXPECT_EQ(std::count_if(middle, pixels.end(), isLit), 0);
}

TEST_F(DrawingTest, APageLooksTheSameAfterTheAtlasHasRunOver) {
    Screen(R"({ "template": "kit/button", "with": { "text": "Play" } },
              { "name": "Filler", "active": false, "components": { "Rect": { "size": 1 }, "Image": "shapes/circle" } })");
    const std::vector<std::uint8_t> before = Use<Graphics>().Capture();
    canvas->Find("Filler")->SetActive(true);
    // The circle is drawn at 190 sizes, 300 to 678, one for each frame, so that the atlas has to
    // take in many large pictures.
    for (int side = 300; side < 680; side += 2) {
        The("Filler").SetSize(Vec2(static_cast<float>(side)));
        Use<Graphics>().DrawFrame();
    }
    canvas->Find("Filler")->SetActive(false);
    EXPECT_TRUE(Use<Graphics>().Capture() == before);
    EXPECT_EQ(Use<Graphics>().Stats().drawCalls, 1);
}

TEST_F(DrawingTest, ALoopingGleamSweepsSmoothlyAfterDays) {
    Screen(
        R"({ "components": { "Rect": { "size": 800 }, "Image": { "color": "#303030" }, "Shine": { "play": true } } })");
    // At 864000 s neighbouring floats lie 1/16 s apart, nearly four frames. A gleam driven by such
    // a time would change only about 11 times in 0.7 s.
    world.Frame(10 * 86400.0F);
    // A sweep and its pause take 2.3 s, so in 3 s the gleam sweeps for at least 0.7 s: 42 frames.
    int moved = 0;
    std::vector<std::uint8_t> last = Use<Graphics>().Capture();
    for (int frame = 0; frame < 180; ++frame) {
        RunFrames();
        Use<Graphics>().DrawFrame();
        std::vector<std::uint8_t> pixels = Use<Graphics>().Capture();
        moved += pixels != last;
        last = std::move(pixels);
    }
    EXPECT_GE(moved, 40);
}

TEST_F(DrawingTest, AFieldsCaretStillBlinksAfterWeeks) {
    Screen(R"({ "template": "kit/text_field" })");
    Tap(The("TextField").WorldCenter());
    world.Frame(60 * 86400.0F);
    // The set keeps one copy of each distinct frame, so a third look, from anything else that
    // changes, would fail the test too.
    std::set<std::vector<std::uint8_t>> looks;
    for (int frame = 0; frame < 60; ++frame) {
        RunFrames();
        Use<Graphics>().DrawFrame();
        looks.insert(Use<Graphics>().Capture());
    }
    EXPECT_EQ(looks.size(), 2) << "the caret shown and hidden";
}

TEST_F(DrawingTest, TheAtlasPacksPicturesApartAndStartsAfreshBeforeAFrameNeedsASecondSheet) {
    Use<Graphics>().DrawFrame();
    Atlas atlas;
    std::mt19937 random(7);
    std::uniform_int_distribution width(8, 200), height(8, 100);
    std::vector<Bitmap> pictures;
    pictures.reserve(1000);
    for (int i = 0; i < 1000; ++i) pictures.emplace_back(glm::ivec2(width(random), height(random)));
    // Each frame adds about a tenth of the sheet.
    constexpr int PerFrame = 70;
    std::vector<glm::ivec4> placed;  // left, top, right and bottom on the sheet, with the padding
    int fresh = 0;
    // Fourteen frames of 70 use 980 pictures, about 1.4 sheets, so at least one fresh start is
    // due.
    for (int first = 0; first + PerFrame <= std::ssize(pictures); first += PerFrame) {
        RunSeconds(3);
        if (atlas.BeginFrame()) {
            ++fresh;
            // A fresh sheet hands out the same space again, so the earlier boxes no longer count.
            placed.clear();
        }
        const Texture* sheet = nullptr;
        for (int i = first; i < first + PerFrame; ++i) {
            const AtlasRegion& region = atlas.Add({&pictures, static_cast<std::uint64_t>(i)}, pictures[i]);
            if (!sheet) sheet = region.texture;
            ASSERT_EQ(region.texture, sheet) << "picture " << i;
            const int side = sheet->Size().x;
            // topLeft is a fraction of the sheet's side. The box takes in one pixel of padding all
            // round: a picture 20 wide at 10 covers 9 to 31.
            const glm::ivec2 corner = glm::ivec2(glm::round(region.topLeft * static_cast<float>(side))) - 1;
            const glm::ivec4 box(corner, corner + region.size + 2);
            EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.z <= side && box.w <= side) << "picture " << i;
            for (const glm::ivec4& other : placed) {
                ASSERT_FALSE(box.x < other.z && other.x < box.z && box.y < other.w && other.y < box.w)
                    << "picture " << i << " overlaps another";
            }
            placed.push_back(box);
        }
    }
    EXPECT_GE(fresh, 1);
    EXPECT_FALSE(atlas.Find({&pictures, 0}));

    // What one frame adds beyond the sheet goes on another, and the next frame starts afresh.
    RunSeconds(3);
    atlas.BeginFrame();
    std::set<const Texture*> sheets;
    // The address of sheets makes these keys new, though the pictures were added before under
    // other keys.
    for (std::size_t i = 0; i < pictures.size(); ++i) sheets.insert(atlas.Add({&sheets, i}, pictures[i]).texture);
    EXPECT_GT(sheets.size(), 1U);
    RunSeconds(3);
    EXPECT_TRUE(atlas.BeginFrame());
    EXPECT_FALSE(atlas.Find({&sheets, 0}));
}

TEST_F(DrawingTest, ADearPictureIsPutBackWhenTheSheetStartsAfreshUntilItIsUnseenForSomeSeconds) {
    Use<Graphics>().DrawFrame();
    Atlas atlas;
    const Bitmap filler({200, 100});
    const Bitmap dear({30, 20}), cheap({30, 20});
    const Atlas::Key dearKey{&dear, 0}, cheapKey{&cheap, 0};
    const auto overfill = [&] {
        // The keys differ in their number, so the one bitmap is added 300 times: 6 million pixels
        // in all.
        for (std::uint64_t i = 0; i < 300; ++i) atlas.Add({&filler, i}, filler);
        RunSeconds(3);
        return atlas.BeginFrame();
    };
    atlas.BeginFrame();
    atlas.Add(dearKey, dear, {}, true);
    // This picture has the same size as the dear one and lacks only the flag, so the flag decides
    // which of them outlives the fresh start.
    atlas.Add(cheapKey, cheap);
    ASSERT_TRUE(overfill());
    const AtlasRegion* kept = atlas.Find(dearKey);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size, dear.size);
    EXPECT_FALSE(atlas.Find(cheapKey));
    EXPECT_FALSE(atlas.Find({&filler, 0}));

    // Nothing looks the dear picture up in these six seconds, so the next fresh start leaves it
    // out.
    RunSeconds(6);
    atlas.BeginFrame();
    ASSERT_TRUE(overfill());
    EXPECT_FALSE(atlas.Find(dearKey));
}

TEST_F(DrawingTest, OnASoftwareRasteriserEachEndedBatchKeepsItsFenceForSomeFrames) {
    Use<Graphics>().DrawFrame();
    const std::size_t perBatch = IsSoftwareRasteriser() ? 1 : 0;
    // This comes before the target, so that the batch ended by making the target is counted too.
    KeptFences fences;
    const RenderTarget target(std::make_shared<Texture>(glm::ivec2(4), TextureFormat::Rgba), nullptr);
    target.Bind();
    KeptFences::Flush();
    EXPECT_EQ(fences.Count(), 3 * perBatch) << "made, bound, handed over";
    RunFrames(4);
    fences.LetOldOnesGo();
    EXPECT_EQ(fences.Count(), 3 * perBatch) << "kept for four frames";
    RunFrames(1);
    fences.LetOldOnesGo();
    EXPECT_EQ(fences.Count(), 0U);
}

TEST_F(DrawingTest, OnASoftwareRasteriserACopyKeepsTheFenceOfEachBatchThatItEnds) {
    Use<Graphics>().DrawFrame();
    const std::size_t perBatch = IsSoftwareRasteriser() ? 1 : 0;
    const auto colors = [] { return std::make_shared<Texture>(glm::ivec2(4), TextureFormat::Rgba); };
    const auto depths = [] { return std::make_shared<Texture>(glm::ivec2(4), TextureFormat::Depth); };
    const RenderTarget from(colors(), depths()), to(colors(), depths());
    // This comes after both targets, so that only the batches ended by the copies are counted.
    KeptFences fences;
    from.CopyTo(to);
    EXPECT_EQ(fences.Count(), 3 * perBatch) << "before it, after the colours and after the depths";
    // Nothing is let go in between, so the counts add up: 3 + 2 = 5.
    from.CopyToWindow({0, 0}, {2, 2});
    EXPECT_EQ(fences.Count(), 5 * perBatch) << "before and after a scaled copy";
}

TEST_F(DrawingTest, ALargePictureUnseenForSomeSecondsIsLetGoButTheSheetIsKept) {
    Use<Graphics>().DrawFrame();
    Atlas atlas;
    const Bitmap large({1200, 900}), small({10, 10});
    const Atlas::Key largeKey{&large, 0}, smallKey{&small, 0};
    EXPECT_NE(atlas.Add(largeKey, large).texture, atlas.Add(smallKey, small).texture);
    for (const float idle : {4.0F, 4.0F}) {
        RunSeconds(idle);
        atlas.BeginFrame();
        // Finding the picture counts as seeing it. Eight seconds pass in all, but no more than
        // four between two looks.
        EXPECT_TRUE(atlas.Find(largeKey)) << "seen again within five seconds";
    }
    RunSeconds(6);
    atlas.BeginFrame();
    EXPECT_FALSE(atlas.Find(largeKey));
    // The small picture has not been looked up for 14 s, yet it stays, as it lies on the shared
    // sheet.
    EXPECT_TRUE(atlas.Find(smallKey));
}

TEST_F(DrawingTest, AnIntricateDrawingsSmallPictureIsBegunAsItIsReadAndMatchesOneDrawnThen) {
    const Sprite intricate = Sprite::Find("map/forest"), plain = Sprite::Find("shapes/circle");
    EXPECT_FALSE(plain->standIn.valid());
    ASSERT_TRUE(intricate->standIn.valid());
    const int width = WidthAt(*intricate, StandInScale(*intricate));
    // This waits until the picture is ready if it is still being drawn.
    const Bitmap& early = intricate->standIn.get();
    const int height = RoundToInt(static_cast<float>(width) * intricate->size.y / intricate->size.x);
    const Bitmap drawn = Bitmap::FromSvg(intricate->svg, {width, height});
    EXPECT_EQ(early.size, drawn.size);
    EXPECT_TRUE(Drawing(*intricate, width)().pixels == early.pixels);
    EXPECT_LE(early.size.x * early.size.y, 130 * 130);
    EXPECT_TRUE(early.pixels == drawn.pixels);
    // Two blank pictures would match as well, so something has to be drawn.
    EXPECT_FALSE(drawn.Trimmed().pixels.empty());
}

}  // namespace
}  // namespace platform
