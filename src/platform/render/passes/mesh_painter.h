#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

#include "platform/render/gpu/shader.h"
#include "platform/render/passes/draw_list.h"
#include "platform/render/passes/mesh_shaders.h"

namespace platform {

/// The chosen chunks of one instance that are drawn alike: one draw call.
struct MeshRun {
    const MeshInstance* instance;
    MeshPass pass;
    float distance;                  ///< That of its first chunk.
    std::vector<IndexRange> ranges;  ///< In the order that `SelectRuns` was given, the ground last.
};

/// The order of the chunks in a run. A graphics card spares the pixels hidden by what it drew first. A software
/// rasteriser shades them all anyway, and the slowest frames of a fight came about 1 ms sooner with the farthest chunks
/// first, most likely as the dense far scenery is then filled while this thread still hands over the near, whose few
/// large triangles spread over the whole picture.
enum class ChunkOrder : std::uint8_t { NearFirst, FarFirst };

/// What a pass wants of a chunk that it can see.
struct ChunkChoice {
    float detail;  ///< Metres that may be given up.
    float distance = 0;
};
/// Is given a chunk's bounds in the world; nothing culls it.
using ChunkJudge = std::function<std::optional<ChunkChoice>(const MeshBounds&)>;

void SelectRuns(const MeshInstance& instance, const ChunkJudge& judge, ChunkOrder order, std::vector<MeshRun>& runs);

/// Owns the mesh shaders, each compiled when first needed, and issues the draw calls.
class MeshPainter {
public:
    explicit MeshPainter(DrawStats& stats);

    /// `prepare` gives a shader the values that hold for the whole pass. Triangles that are turned away from `eye`
    /// or lie outside the four inward `sides` may be left out.
    void BeginPass(std::function<void(Shader&)> prepare, Vec3 eye, std::span<const Vec4, 4> sides);
    /// Starts picking, on another thread, the faces that `Draw` will want of a run drawn later in this pass with
    /// its back faces culled: a software rasteriser waits for this thread, not for those.
    void CullAhead(const MeshRun& run);
    /// Waits for what `CullAhead` began and `Draw` did not take, so that no other thread reads the meshes later.
    void SettleCulling();
    /// Makes the shader current with the instance's pose and tint; set anything more before `Draw`.
    Shader& Prepare(MeshShading shading, const MeshRun& run);
    void Draw(const MeshRun& run);

private:
    struct Program {
        std::unique_ptr<Shader> shader;
        int pass = 0;
    };
    struct Culling;

    void DrawCulled(const MeshRun& run, const Culling& culling);
    void HandOver();

    DrawStats& _stats;
    std::size_t _indicesAHelping;
    int _trianglesHandedOver = 0;
    std::map<MeshShaderKind, Program> _programs;
    std::function<void(Shader&)> _prepare;
    int _pass = 0;
    Vec3 _eye{0};
    std::array<Vec4, 4> _sides;
    bool _drawsBackFaces = false;
    std::vector<std::uint32_t> _selected;
    std::unordered_map<const MeshRun*, std::shared_ptr<Culling>> _culling;
};

}  // namespace platform
