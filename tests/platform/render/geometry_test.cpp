/*
 * Turns model recipes into chunked meshes and counts triangles and vertices to check what is
 * dropped with distance, what is shared between levels and how a large model is cut up. Each test
 * stores its recipe under the one name "probe" and builds the mesh straight from the model
 * library. The last test stands apart and checks where the picture sits in a window of another
 * shape.
 */
#include "platform/model/model_library.h"
#include "platform/render/geometry/chunked_mesh.h"
#include "platform/render/window.h"
#include "tests/support/world_test.h"

namespace platform {
namespace {

class GeometryTest : public WorldTest {
protected:
    static ChunkedMesh Chunk(std::string_view recipe) {
        Use<Content>().Provide("models/probe", recipe);
        return ChunkedMesh(*Use<ModelLibrary>().Get("probe"));
    }

    static std::size_t Triangles(const ChunkedMesh& mesh, std::size_t level) {
        std::size_t count = 0;
        for (const MeshChunk& chunk : mesh.chunks) count += chunk.levels[level].count / 3;
        return count;
    }
};

TEST_F(GeometryTest, DistanceTakesBevelsAndSpecksButLeavesThinBoardsWhole) {
    const ChunkedMesh mesh =
        Chunk(R"([{ "box": [2, 2, 2], "bevel": 0.03 }, { "box": [0.05, 0.05, 0.05], "at": [3, 0, 0] },
                                       { "box": [2, 2, 0.01], "at": [6, 0, 0], "rot": [20, 40, 0] }])");
    // A bevelled box has 12 triangles on its faces, 24 along its edges and 8 at its corners. The
    // coarsest level keeps two plain boxes: the bevel and the speck are gone.
    EXPECT_EQ(Triangles(mesh, 0), 44 + 12 + 12);
    EXPECT_EQ(Triangles(mesh, LevelDetail.size() - 1), 12 + 12);
}

TEST_F(GeometryTest, LevelsShareTheVerticesThatDoNotMove) {
    const ChunkedMesh mesh = Chunk(R"([{ "box": [2, 2, 2] }, { "box": [0.05, 0.05, 0.05], "at": [3, 0, 0] }])");
    EXPECT_EQ(Triangles(mesh, LevelDetail.size() - 1), 12);
    // A box needs 4 vertices on each of 6 faces, so the coarse level has added none.
    EXPECT_EQ(mesh.vertices.size(), 24 + 24);
}

TEST_F(GeometryTest, ALandscapeIsCutIntoChunksThatHoldEveryTriangle) {
    const ChunkedMesh mesh = Chunk(R"({ "box": [1, 1, 1], "repeat": [[30, 4, 0, 0], [30, 0, 0, 4]] })");
    EXPECT_GE(mesh.chunks.size(), 8);
    EXPECT_EQ(Triangles(mesh, 0), 30 * 30 * 12);
    for (const MeshChunk& chunk : mesh.chunks) {
        EXPECT_LT(chunk.bounds.Size().x, 70);
        for (const std::uint32_t index :
             std::span(mesh.indices).subspan(chunk.levels[0].first, chunk.levels[0].count)) {
            const Vec3 position = mesh.vertices[index].position;
            // Clamping leaves a point unchanged only if it is inside the bounds.
            ASSERT_EQ(glm::clamp(position, chunk.bounds.min, chunk.bounds.max), position);
        }
    }
}

TEST(PictureArea, KeepsTheShapeOfTheCanvasBetweenBars) {
    using Pixels = glm::ivec2;
    // The canvas is 540 by 1110, so a height of 740 allows a width of 360, and (1000 - 360) / 2 =
    // 320 is left on each side.
    for (const auto& [surface, corner, size] : {std::array<Pixels, 3>{{{540, 1110}, {0, 0}, {540, 1110}}},
                                                std::array<Pixels, 3>{{{1000, 740}, {320, 0}, {360, 740}}},
                                                std::array<Pixels, 3>{{{360, 1000}, {0, 130}, {360, 740}}}}) {
        EXPECT_EQ(PictureArea::Fit(surface).corner, corner);
        EXPECT_EQ(PictureArea::Fit(surface).size, size);
    }
}

}  // namespace
}  // namespace platform
