/*
 * Builds meshes from JSON recipes and checks their geometry by calculation instead of by comparing
 * stored results. Most tests pass a recipe to Make and examine the vertices, bones, solids or
 * bounds of the mesh; others load models by name. Two helpers judge whole surfaces: one measures
 * the enclosed volume, the other finds faces that compete in the depth test. The last test follows
 * how long the library keeps a mesh that nobody holds.
 */
#include "platform/model/model_library.h"

#include <map>

#include "tests/support/world_test.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class ModelLibraryTest : public WorldTest {
protected:
    // Gives each recipe a path of its own, counted from inline/1 in the order of the calls. The
    // test of what the library keeps asks for meshes by these numbers, so an extra call there
    // would shift them.
    std::shared_ptr<const Mesh> Make(std::string_view recipe) {
        const std::string path = "inline/" + std::to_string(++_made);
        Use<Content>().Provide("models/" + path, recipe);
        return Use<ModelLibrary>().Get(path);
    }

private:
    int _made = 0;
};

/// Right only for closed surfaces that are wound outwards everywhere.
float Volume(const Mesh& mesh) {
    const auto& indices = mesh.Indices(Surface::Lit);
    // The volume is summed from the tetrahedra between this point and each triangle. A face whose
    // plane runs through the point adds nothing, so with the origin a missing face there could go
    // unnoticed.
    const Vec3 far(3, 5, 7);
    float volume = 0;
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto at = [&](std::size_t n) { return mesh.vertices[indices[i + n]].position - far; };
        // The winding has to agree with the stored normal. A triangle without area fails as well,
        // because its cross product is zero.
        EXPECT_GT(Dot(Cross(at(1) - at(0), at(2) - at(0)), mesh.vertices[indices[i]].normal), 0);
        // The triple product is six times the signed volume of the tetrahedron. Parts outside the
        // body are counted once with each sign and cancel out.
        volume += Dot(at(0), Cross(at(1), at(2))) / 6;
    }
    return volume;
}

/// Pairs of triangles of different colours that lie in one plane, face the same way and overlap: the depth test
/// cannot choose between them, so they flicker as the view moves.
std::vector<std::pair<Vec3, Vec3>> FlickeringFaces(const Mesh& mesh) {
    constexpr float Overlap = 0.005F, SamePlane = 1e-4F, SameColour = 0.02F;
    struct Face {
        std::array<Vec3, 3> corners;
        Vec3 normal;
        Vec4 color;
    };
    // Sorts the faces by roughly equal plane, so that only those within a group are compared pair
    // by pair. The key is coarse: offsets of 1.001 and 1.004 both round to 100, and the finer
    // SamePlane test later tells them apart.
    std::map<std::array<int, 4>, std::vector<Face>> planes;
    const auto& indices = mesh.Indices(Surface::Lit);
    for (std::size_t i = 0; i < indices.size(); i += 3) {
        const auto at = [&](std::size_t n) { return mesh.vertices[indices[i + n]].position; };
        const Vec3 cross = Cross(at(1) - at(0), at(2) - at(0));
        // A sliver without area has no usable normal, and normalising its cross product would
        // divide by almost zero.
        if (Length(cross) < 1e-6F) continue;
        const Vec3 normal = Normalized(cross);
        const float offset = Dot(normal, at(0));
        const std::array<int, 4> key{RoundToInt(normal.x * 100), RoundToInt(normal.y * 100), RoundToInt(normal.z * 100),
                                     RoundToInt(offset * 100)};
        planes[key].push_back({{at(0), at(1), at(2)}, normal, mesh.vertices[indices[i]].color});
    }
    // Separating axes in the plane: two triangles overlap when no edge's outward normal parts them by the margin.
    const auto isParted = [](const Face& a, const Face& b) {
        // The edges of both triangles have to be tried, since the axis that parts them may belong
        // to either one.
        for (const Face* face : {&a, &b}) {
            for (int e = 0; e < 3; ++e) {
                const Vec3 edge = face->corners[(e + 1) % 3] - face->corners[e];
                const Vec3 axis = Normalized(Cross(edge, face->normal));
                float aMin = 1e9F, aMax = -1e9F, bMin = 1e9F, bMax = -1e9F;
                for (const Vec3& p : a.corners)
                    aMin = std::min(aMin, Dot(p, axis)), aMax = std::max(aMax, Dot(p, axis));
                for (const Vec3& p : b.corners)
                    bMin = std::min(bMin, Dot(p, axis)), bMax = std::max(bMax, Dot(p, axis));
                // Faces that merely touch count as parted: spans of 0 to 1 and 1 to 2 overlap by
                // 0, which is less than the margin.
                if (std::min(aMax, bMax) - std::max(aMin, bMin) < Overlap) return true;
            }
        }
        return false;
    };
    std::vector<std::pair<Vec3, Vec3>> found;
    for (const auto& [key, faces] : planes) {
        for (std::size_t i = 0; i < faces.size(); ++i) {
            // Starting after i takes each pair once and never compares a face with itself.
            for (std::size_t j = i + 1; j < faces.size(); ++j) {
                const Face &a = faces[i], &b = faces[j];
                // The second condition leaves out faces that look down, to within about 26 degrees
                // of straight down.
                if (Dot(a.normal, b.normal) < 0.9999F || a.normal.y < -0.9F) continue;
                if (std::abs(Dot(a.normal, a.corners[0]) - Dot(a.normal, b.corners[0])) > SamePlane) continue;
                // Faces of nearly the same colour are passed over, as it does not show which of
                // them wins. The test for overlap costs the most and so comes last.
                if (Length(Vec3(a.color) - Vec3(b.color)) < SameColour || isParted(a, b)) continue;
                // The centres of the two triangles are returned, so that a failure can say where
                // to look.
                found.emplace_back((a.corners[0] + a.corners[1] + a.corners[2]) / 3.0F,
                                   (b.corners[0] + b.corners[1] + b.corners[2]) / 3.0F);
            }
        }
    }
    return found;
}

TEST_F(ModelLibraryTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the shapes. The taper to 0 along one side halves the box, and
    // mirroring in x and z makes four boxes, 4 * 6 = 24. A cone of 4 sides stands on a square of
    // area 2, so 2 * 3 / 3 = 2. The two L outlines run in opposite directions, and both must end
    // up facing outwards.
    const std::pair<const char*, float> cases[] = {
        {R"({"box": [1, 2, 3]})", 6},
        {R"({"box": [1, 2, 3], "bevel": 0.01})", 6},
        {R"({"box": [1, 2, 3], "taper": [1, 0]})", 3},
        {R"({"box": [1, 2, 3], "at": [2, 0, 0], "rot": [10, 20, 30], "mirror": "xz"})", 24},
        {R"({"cone": [1, 3], "sides": 4})", 2},
        {R"({"sphere": 1, "sides": 64})", 4.18F},
        {R"({"lathe": [[1, 0], [2, 0], [2, 1], [1, 1], [1, 0]], "sides": 4})", 6},
        {R"({"extrude": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "depth": 2, "axis": "x"})", 6},
        {R"({"extrude": [[0, 2], [1, 2], [1, 1], [2, 1], [2, 0], [0, 0]], "depth": 2, "bevel": 0.01})", 6},
        {R"({"loft": [[2, 1, 3], [0, 1, 3, 1]], "sides": 4})", 6},
        {R"({"rod": 1, "path": [[0, 0, 0], [0, 3, 0]]})", 6},
    };
    for (const auto& [recipe, volume] : cases) EXPECT_NEAR(Volume(*Make(recipe)), volume, 0.02) << recipe;
}

TEST_F(ModelLibraryTest, MirrorSwapsBonesAndOuterRecolouringWins) {
    // The outer recipe turns wood into full red and overrules the olive inside; the factor 0.5
    // still applies, which gives 0.5, 0, 0.
    const auto mesh = Make(R"({
        "use": "#arm", "mirror": "x", "vary": 0, "recolor": {"wood": "#ff0000"},
        "models": {"arm": {"box": 1, "at": [2, 0, 0], "bone": "arm_r", "color": "wood*0.5",
                           "recolor": {"wood": "olive"}, "morph": {"at": [0, 1, 0]}}}})");
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        const MeshVertex& vertex = mesh->vertices[i];
        // The box reaches from 1.5 to 2.5 and its mirror image from -2.5 to -1.5, so the sign of x
        // tells which copy a vertex belongs to.
        EXPECT_EQ(mesh->bones[vertex.bone], vertex.position.x > 0 ? "arm_r" : "arm_l");
        EXPECT_EQ(vertex.color, Vec4(0.5F, 0, 0, 1));
        EXPECT_EQ(mesh->morphPositions.at(i), vertex.position + WorldUp);
    }
}

TEST_F(ModelLibraryTest, SolidsFollowTheirPieces) {
    const auto mesh = Make(R"({"pieces": [
        {"box": [2, 1, 4], "at": [5, 0, 0], "rot": 90, "solid": true, "hidden": true},
        {"solid": "box", "pieces": [{"box": 1, "solid": true, "repeat": [3, 0, 1, 0]}]},
        {"use": "#post", "solid": false}, {"use": "#post"}],
        "models": {"post": {"cone": [1, 1], "sides": 4, "solid": true}}})");
    ASSERT_EQ(mesh->solids.boxes.size(), 2U);
    const SolidBox& turned = mesh->solids.boxes[0];
    // The centre is at (5, 0.5, 0) and half the size is (1, 0.5, 2). The turn by 90 degrees makes
    // that (2, 0.5, -1), so the corner lies at (7, 1, -1).
    EXPECT_LT(Distance(turned.center + turned.rotation * turned.halfSize, Vec3(7, 1, -1)), 1e-4);
    // Three boxes stacked one above the other become a single solid of height 3, because "solid":
    // "box" on the group overrules the solids of its pieces.
    EXPECT_EQ(mesh->solids.boxes[1].halfSize, Vec3(0.5F, 1.5F, 0.5F));
    // Only one of the two posts is solid: four sides and two triangles for the base, with three
    // entries each.
    EXPECT_EQ(mesh->solids.triangles.size(), 6U * 3);
    // The hidden box would reach to x = 7; it must be solid without counting as visible.
    EXPECT_LT(mesh->bounds.max.x, 1);
}

TEST_F(ModelLibraryTest, ScatterStandsOnTheTerrainOutsideClearAreas) {
    // With cells of 40 the terrain is a single square, and the raise lifts only its corners at x =
    // 20. The ground therefore climbs evenly from 0 to 4: at x = 10 it is 3 high, and a box there
    // has its centre at 3.5.
    const auto mesh = Make(R"({"clear": {"lane": [-5, -20, 5, 20]}, "pieces": [
        {"terrain": {"area": [-20, -20, 20, 20], "cell": 40, "shape": [{"rect": [19, -20, 20, 20], "raise": 4}]}},
        {"box": 1, "solid": true, "scatter": {"count": 30, "area": [-20, -20, 20, 20], "margin": 1}}]})");
    ASSERT_EQ(mesh->solids.boxes.size(), 30U);
    for (const SolidBox& box : mesh->solids.boxes) {
        // The lane ends at 5 and the margin adds 1.
        EXPECT_GT(std::abs(box.center.x), 6);
        EXPECT_NEAR(box.center.y - 0.5F, (box.center.x + 20) / 10, 1e-4);
    }
}

TEST_F(ModelLibraryTest, ErrorsNameTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"([{"box": 1, "colour": "wood"}])", "colour"},
        {R"([{"box": 1, "color": "wod*0.5"}])", "wod"},
        {R"([{"use": "props/none"}])", "props/none"},
        {R"([{"cyl": [1, 1], "sides": 2}])", "sides"},
        {R"([{"box": 1, "cone": [1, 1]}])", "cone"},
        {R"([{"rod": 1, "path": [[0, 0, 0], [0, 0, 0]]}])", "path"},
        {R"({"use": "#a", "models": {"a": [{"use": "#a"}]}})", "itself"},
    };
    // Making the mesh is what must fail, so the recipe is provided and loaded inside the checked
    // call.
    for (const auto& [recipe, word] : cases)
        EXPECT_THAT([&] { Make(recipe); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("models/inline/"), HasSubstr(word))));
}

// Through the scope a perch fills the view, and a rail that shares a face with its post shimmers as the aim moves.
TEST_F(ModelLibraryTest, PerchesHaveNoFacesThatFlicker) {
    for (const char* name : {"forts/deck", "forts/platform", "forts/watchtower"}) {
        for (const auto& [one, other] : FlickeringFaces(*Use<ModelLibrary>().Get(name))) {
            // Does not end the test, so one run lists all the pairs on every perch.
            ADD_FAILURE() << name << ": the faces about " << one.x << ", " << one.y << ", " << one.z << " and "
                          << other.x << ", " << other.y << ", " << other.z;
        }
    }
}

TEST_F(ModelLibraryTest, TheUsedRecipesPoseBendsOnlyItsBones) {
    // The recipe with the pose has no pieces of its own, so the pose must act on the arm of the
    // recipe that uses it. The arm is 4 high and turns about y = 1, so the 3 above the pivot end
    // up at z = 3.
    const auto mesh = Make(R"({"pieces": [{"box": [1, 1, 1]}, {"box": [1, 4, 1], "bone": "arm"}, {"use": "#raised"}],
        "models": {"raised": {"pieces": [], "pose": [{"bones": ["arm"], "pivot": [0, 1, 0], "rot": [90, 0, 0]}]}}})");
    // The first box has no bone and must stay on the ground; had it turned too, the lowest point
    // would be 0.5.
    EXPECT_NEAR(mesh->bounds.min.y, 0, 1e-4);
    EXPECT_NEAR(mesh->bounds.max.z, 3, 1e-4);
    EXPECT_NEAR(Volume(*mesh), 5, 1e-2);
}

// A campaign passes through one environment after another, and the props of the earlier ones must not pile up.
TEST_F(ModelLibraryTest, KeepsTheMeshesOfTheLastTwoEnvironmentsAndThoseHeld) {
    // 45 by 45 copies, 2025 boxes in one mesh, where the other recipes have a single box.
    constexpr std::string_view Landscape = R"({ "box": [1, 1, 1], "repeat": [[45, 4, 0, 0], [45, 0, 0, 4]] })";
    const std::shared_ptr<const Mesh> held = Make(R"({ "box": [1, 2, 3] })");
    // Weak pointers watch a mesh without keeping it alive, so only the library decides how long it
    // lasts.
    const std::weak_ptr<const Mesh> forgotten = Make(R"({ "box": [1, 1, 1] })");
    const std::weak_ptr<const Mesh> askedAgain = Make(R"({ "box": [2, 2, 2] })");
    const std::weak_ptr<const Mesh> first = Make(Landscape);
    EXPECT_FALSE(forgotten.expired());
    EXPECT_FALSE(first.expired());
    // Asking again after the first landscape is what saves this mesh when the second one is made;
    // the result need not be held.
    Use<ModelLibrary>().Get("inline/3");
    std::shared_ptr<const Mesh> second = Make(Landscape);
    EXPECT_TRUE(forgotten.expired());
    EXPECT_TRUE(first.expired());
    EXPECT_FALSE(askedAgain.expired());
    // While someone holds a mesh, the library must hand out that same one and not build a second.
    EXPECT_EQ(Use<ModelLibrary>().Get("inline/1"), held);
    EXPECT_EQ(Use<ModelLibrary>().Get("inline/5"), second);

    // Let go by all, the last environment stays for a restart, but not for long.
    const std::weak_ptr<const Mesh> last = second;
    second.reset();
    RunSeconds(1);
    EXPECT_FALSE(last.expired());
    EXPECT_EQ(Use<ModelLibrary>().Get("inline/5"), last.lock());
    // Counted from the last Get, the mesh is still there after 4 seconds and gone after 6.
    RunSeconds(4);
    EXPECT_FALSE(last.expired());
    RunSeconds(2);
    EXPECT_TRUE(last.expired());
    EXPECT_EQ(Use<ModelLibrary>().Get("inline/1"), held);
}

}  // namespace
}  // namespace platform
