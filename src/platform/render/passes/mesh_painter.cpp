#include "platform/render/passes/mesh_painter.h"

#include <GLES3/gl3.h>

#include <atomic>

#include "platform/core/workers.h"
#include "platform/render/gpu/driver_traits.h"
#include "platform/render/gpu/kept_fences.h"
#include "platform/render/view.h"

namespace platform {
namespace {

/// A software rasteriser's threads lie idle until they are handed what this thread has worked out.
constexpr std::size_t TrianglesAHelping = 5000;
/// Below this many indices in a run, picking its faces here costs less than handing the job over.
constexpr std::size_t LeastIndicesToCullAhead = 4500;

float LargestScale(const Mat4& pose) {
    return std::max({Length(Vec3(pose[0])), Length(Vec3(pose[1])), Length(Vec3(pose[2])), 1e-6F});
}

/// Appends the faces of `ranges` that a viewer at `eye` sees, and calls `helpingEnds` wherever a draw call should
/// end: once at least `indicesAHelping` more have come, and after the last range.
template <class HelpingEnds>
void PickFaces(const FaceCuller& culler, std::span<const IndexRange> ranges, const Mat4& pose, Vec3 eye,
               std::span<const Vec4, 4> sides, std::size_t indicesAHelping, std::vector<std::uint32_t>& selected,
               const HelpingEnds& helpingEnds) {
    std::size_t since = selected.size();
    for (const IndexRange& range : ranges) {
        culler.Select(range, pose, eye, sides, selected);
        if (selected.size() - since < indicesAHelping && &range != &ranges.back()) continue;
        helpingEnds();
        since = selected.size();
    }
}

}  // namespace

void SelectRuns(const MeshInstance& instance, const ChunkJudge& judge, ChunkOrder order, std::vector<MeshRun>& runs) {
    const bool isRigid = instance.poses.size() == 1;
    const float scale = LargestScale(instance.poses.front());
    struct Chosen {
        const MeshChunk* chunk;
        ChunkChoice choice;
    };
    std::vector<Chosen> chosen;
    for (const MeshChunk& chunk : instance.mesh->chunks) {
        const auto choice = judge(isRigid ? Transformed(chunk.bounds, instance.poses.front()) : instance.bounds);
        if (choice) chosen.push_back({&chunk, *choice});
    }
    const float towardsFar = order == ChunkOrder::FarFirst ? -1 : 1;
    std::ranges::stable_sort(chosen, {}, [&](const Chosen& item) {
        return std::tuple(item.chunk->pass, item.chunk->isGround, item.choice.distance * towardsFar);
    });
    for (const auto& [chunk, choice] : chosen) {
        const IndexRange range = chunk->levels[LevelFor(choice.detail / scale)];
        if (range.count == 0) continue;
        if (runs.empty() || runs.back().instance != &instance || runs.back().pass != chunk->pass) {
            runs.push_back({&instance, chunk->pass, choice.distance, {}});
        }
        runs.back().ranges.push_back(range);
    }
}

/// The faces of one run, as `MeshPainter::Draw` would pick them itself, cut where it would end a draw call.
struct MeshPainter::Culling {
    /// Whoever sets it first picks the faces: a worker, or this thread if no worker has come to it yet.
    std::atomic<bool> isClaimed = false;
    std::atomic<bool> isDone = false;
    const FaceCuller* culler;
    std::vector<IndexRange> ranges;
    Mat4 pose;
    Vec3 eye;
    std::array<Vec4, 4> sides;
    std::size_t indicesAHelping;
    std::vector<std::uint32_t> indices;
    std::vector<std::size_t> ends;

    void Pick() {
        PickFaces(*culler, ranges, pose, eye, sides, indicesAHelping, indices, [&] { ends.push_back(indices.size()); });
        isDone = true;
        isDone.notify_all();
    }

    /// Picks the faces unless someone has begun; false if someone had.
    bool PickUnlessClaimed() {
        if (isClaimed.exchange(true)) return false;
        Pick();
        return true;
    }

    /// Whether the faces are there to draw, picked here if no worker has begun.
    bool TryTake() {
        PickUnlessClaimed();
        return isDone;
    }

    void Finish() {
        if (!PickUnlessClaimed()) isDone.wait(false);
    }
};

MeshPainter::MeshPainter(DrawStats& stats)
    : _stats(stats), _indicesAHelping(IsSoftwareRasteriser() ? TrianglesAHelping * 3 : SIZE_MAX) {}

void MeshPainter::CullAhead(const MeshRun& run) {
    const GpuMesh& mesh = *run.instance->mesh;
    std::size_t count = 0;
    for (const IndexRange& range : run.ranges) count += range.count;
    if (!mesh.culler || count < LeastIndicesToCullAhead) return;
    auto culling = std::make_shared<Culling>();
    culling->culler = &*mesh.culler;
    culling->ranges = run.ranges;
    culling->pose = run.instance->poses.front();
    culling->eye = _eye;
    culling->sides = _sides;
    culling->indicesAHelping = _indicesAHelping;
    _culling[&run] = culling;
    // Dropping the future leaves the job to run; `SettleCulling` is what waits for it.
    Use<Workers>().Begin([culling] { culling->PickUnlessClaimed(); });
}

void MeshPainter::SettleCulling() {
    for (const auto& [run, culling] : _culling) culling->Finish();
    _culling.clear();
}

void MeshPainter::BeginPass(std::function<void(Shader&)> prepare, Vec3 eye, std::span<const Vec4, 4> sides) {
    _eye = eye;
    std::ranges::copy(sides, _sides.begin());
    _prepare = std::move(prepare);
    ++_pass;
    _trianglesHandedOver = _stats.triangles;
}

Shader& MeshPainter::Prepare(MeshShading shading, const MeshRun& run) {
    const MeshInstance& instance = *run.instance;
    const MeshShaderKind kind{shading, instance.isScenery, instance.IsRevealing() && shading != MeshShading::Depth};
    _drawsBackFaces = instance.IsRevealing() || shading == MeshShading::Outline;
    Program& program = _programs[kind];
    if (!program.shader) {
        program.shader = std::make_unique<Shader>(MeshVertexSource(kind), MeshFragmentSource(kind));
    }
    Shader& shader = *program.shader;
    shader.Use();
    if (std::exchange(program.pass, _pass) != _pass) _prepare(shader);

    std::array<Vec4, MaxBones * 3> rows;
    const std::size_t count = std::min<std::size_t>(instance.poses.size(), MaxBones) * 3;
    for (std::size_t row = 0; row < count; ++row) rows[row] = glm::transpose(instance.poses[row / 3])[row % 3];
    shader.Set("poses", std::span(rows).first(count));
    const std::size_t bones = count / 3;
    shader.Set("lastBone", static_cast<float>(bones - 1));
    shader.Set("tint", instance.tint.ToVec4());
    shader.Set("morph", instance.morph * LongestMorph);
    shader.Set("hasGlowMark", run.pass == MeshPass::Opaque ? 1.0F : 0.0F);
    // An empty model starts a little below its base, so that no sliver of it shows.
    constexpr float Clearance = 0.01F;
    const MeshBounds& bounds = instance.mesh->bounds;
    shader.Set("fillLevel", Mix(bounds.min.y - Clearance, bounds.max.y, instance.fillRate));
    glFrontFace(glm::determinant(glm::mat3(instance.poses.front())) < 0 ? GL_CCW : GL_CW);
    return shader;
}

void MeshPainter::Draw(const MeshRun& run) {
    const GpuMesh& mesh = *run.instance->mesh;
    if (!mesh.culler || _drawsBackFaces) {
        for (const IndexRange range : run.ranges) mesh.array.Draw(range.first, range.count, _stats);
        return HandOver();
    }
    // A worker still at it may have lost its processor to the rasteriser: picking them here is sooner.
    if (const auto ahead = _culling.find(&run); ahead != _culling.end() && ahead->second->TryTake()) {
        const std::shared_ptr<Culling> culling = std::move(ahead->second);
        _culling.erase(ahead);
        return DrawCulled(run, *culling);
    }
    PickFaces(*mesh.culler, run.ranges, run.instance->poses.front(), _eye, _sides, _indicesAHelping, _selected, [&] {
        mesh.array.Draw(_selected, _stats);
        _selected.clear();
        HandOver();
    });
}

void MeshPainter::DrawCulled(const MeshRun& run, const Culling& culling) {
    std::size_t begin = 0;
    for (const std::size_t end : culling.ends) {
        run.instance->mesh->array.Draw(std::span(culling.indices).subspan(begin, end - begin), _stats);
        begin = end;
        HandOver();
    }
}

void MeshPainter::HandOver() {
    if (static_cast<std::size_t>(_stats.triangles - _trianglesHandedOver) * 3 < _indicesAHelping) return;
    _trianglesHandedOver = _stats.triangles;
    KeptFences::Flush();
}

}  // namespace platform
