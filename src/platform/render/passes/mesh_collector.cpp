/*
 * Sorts the stage's models by layer, each as an instance of its own or as part of the layer's one
 * merged mesh. BeginFrame has to come first: it advances _frame and starts layouts on the workers.
 * The first Fill or Prepare after it then runs Gather, which goes through Place and AtRest for
 * single models and AddMerged for the rest. Instances hold bare pointers to the device meshes, so
 * they are good only until the entry in _uploaded, or the merged mesh, is dropped.
 */
#include "platform/render/passes/mesh_collector.h"

#include "platform/core/time.h"
#include "platform/core/workers.h"
#include "platform/render/model.h"
#include "platform/render/stage.h"
#include "platform/render/view.h"
#include "platform/render/window.h"

namespace platform {
namespace {

/// A larger mesh is worth its own calls, and keeping it apart spares building it again with every level.
constexpr std::size_t MostTrianglesToMerge = 8000;
constexpr std::int64_t FramesKeptUnused = 1200;
/// When a mesh this large comes, all that is unused makes room for it.
constexpr std::size_t LandscapeTriangles = 20'000;
/// Fewer than the loading page stays for.
constexpr std::int64_t LandscapeFrames = 15;
/// Counted in frames whether drawn or not, and looked at so often. Long enough for a mission to be restarted.
constexpr std::int64_t LandscapeFramesKeptIdle = 300, FramesBetweenIdleLooks = 30;
constexpr float FullBlendShape = 100;

// Hashes the bytes as they lie in memory, so a type with padding must not be folded in. The added
// 1 makes leading zero bytes count: from a hash of 0, a zero byte gives 1 and not 0 again.
template <class T>
void Fold(std::uint64_t& hash, const T& value) {
    for (const std::byte byte : std::as_bytes(std::span(&value, 1))) {
        hash = (hash ^ static_cast<std::uint64_t>(byte)) * 0x100000001B3ULL + 1;
    }
}

/// Of all that shapes a static model's shadow.
void FoldPlace(std::uint64_t& hash, const Model& model) {
    Fold(hash, model.GetMesh().get());
    Fold(hash, model.GetObject().WorldMatrix());
    Fold(hash, model.castsShadow);
}

const OutlineEffect* FindOutline(const Model& model) {
    for (const OutlineEffect* outline : Use<Stage>().outlines) {
        if (model.GetObject().IsBelow(&outline->GetObject())) return outline;
    }
    return nullptr;
}

// What passes is drawn with the Scenery shaders, which read a single pose and ignore the blend
// shape, so a model that bends or morphs must fail here. The mesh is read unchecked: ask IsDrawn
// first.
bool IsScenery(const Model& model) {
    return model.isStatic && model.GetMesh()->bones.size() == 1 && model.FillRate() >= 1 &&
           model.blendShapeWeight == 0 && model.tint.a >= 1;
}

bool IsDrawn(const Model& model) {
    return model.GetMesh() && model.GetMesh()->TriangleCount() > 0 && model.tint.a > 0;
}

// A merged mesh is one instance with one shadow flag and no outline, so a model that differs in
// either stays apart. Tints may differ, as Append works them into the vertex colours.
bool IsMerged(const Model& model) {
    return IsScenery(model) && model.castsShadow && model.GetMesh()->TriangleCount() <= MostTrianglesToMerge &&
           !FindOutline(model);
}

void Append(Mesh& merged, const Model& model) {
    const Mesh& mesh = *model.GetMesh();
    const Mat4& pose = model.GetObject().WorldMatrix();
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(pose)));
    const float volume = glm::determinant(glm::mat3(pose));
    if (volume == 0) return;
    const auto first = static_cast<std::uint32_t>(merged.vertices.size());
    for (const MeshVertex& vertex : mesh.vertices) {
        merged.vertices.push_back(
            {pose * Vec4(vertex.position, 1), Normalized(turn * vertex.normal), vertex.color * model.tint.ToVec4()});
    }
    for (std::size_t surface = 0; surface < SurfaceCount; ++surface) {
        auto& indices = merged.indices[surface];
        const auto start = std::ssize(indices);
        for (const std::uint32_t index : mesh.indices[surface]) indices.push_back(first + index);
        // A mirroring pose turns the winding round. The merged mesh is drawn with an identity
        // pose, from which the painter cannot tell, so it is put right here: 0 1 2 3 4 5 becomes 5
        // 4 3 2 1 0.
        if (volume < 0) std::reverse(indices.begin() + start, indices.end());
    }
}

}  // namespace

void MeshCollector::BeginFrame(bool isInHaste) {
    ++_frame;
    _madeThisFrame = 0;
    bool hasNewLandscape = false;
    for (const Model* model : Use<Stage>().models) {
        if (!IsDrawn(*model) || IsMerged(*model)) continue;
        Uploaded& uploaded = _uploaded[model->GetMesh().get()];
        uploaded.lastUse = _frame;
        if (!isInHaste) uploaded.dueFrame = 0;
        if (!uploaded.source.expired()) continue;
        uploaded.source = model->GetMesh();
        if (model->GetMesh()->TriangleCount() > LandscapeTriangles) {
            hasNewLandscape = uploaded.isLandscape = true;
            uploaded.lastShown = Time::Frame();
            if (isInHaste) uploaded.dueFrame = _frame + LandscapeFrames;
        }
        // The job holds its own share of the mesh, so it can finish even if the library drops it
        // meanwhile.
        uploaded.layout = Use<Workers>().Begin([mesh = model->GetMesh()] { return MeshLayout(*mesh); });
    }
    // With a limit of 0, whatever no unmerged model has touched in this very frame goes.
    std::erase_if(_uploaded, [&](const auto& entry) {
        return _frame - entry.second.lastUse > (hasNewLandscape ? 0 : FramesKeptUnused);
    });
}

// Entries are keyed by address, and a new mesh may be given that of one that has gone; AtRest
// would then find the old device mesh under it. An entry with only a layout may stay, as
// BeginFrame begins it afresh once its source has expired.
void MeshCollector::LetIdleLandscapesGo() {
    // What the library has let go can never be shown again, and the next landscape may be on its way.
    std::erase_if(_uploaded, [](const auto& entry) { return entry.second.mesh && entry.second.source.expired(); });
    const std::int64_t frame = Time::Frame();
    if (frame % FramesBetweenIdleLooks != 0) return;
    const auto isLandscape = [](const auto& entry) { return entry.second.isLandscape; };
    if (std::ranges::none_of(_uploaded, isLandscape)) return;
    for (const Model* model : Use<Stage>().models) {
        const auto found = _uploaded.find(model->GetMesh().get());
        if (found != _uploaded.end()) found->second.lastShown = frame;
    }
    // The age runs from the last look that found a model: last seen at frame 600, a landscape
    // stays at 900, where the age is exactly 300, and goes at 930.
    std::erase_if(_uploaded, [&](const auto& entry) {
        return isLandscape(entry) && frame - entry.second.lastShown > LandscapeFramesKeptIdle;
    });
}

// True only while the job still runs. A landscape first met in haste at frame 100 is due at 115:
// up to 114 it may be missing, and at 115 AtRest waits for it.
bool MeshCollector::MayComeLater(const Model& model) {
    const auto found = _uploaded.find(model.GetMesh().get());
    if (found == _uploaded.end()) return false;
    const Uploaded& uploaded = found->second;
    return _frame < uploaded.dueFrame && uploaded.layout.valid() && !IsReady(uploaded.layout);
}

void MeshCollector::Gather() {
    for (auto& [index, layer] : _layers) {
        layer.instances.clear();
        layer.toMerge.clear();
        layer.sceneryVersion = layer.mergeVersion = 0;
    }
    for (const Model* model : Use<Stage>().models) {
        if (!IsDrawn(*model) || MayComeLater(*model)) continue;
        Layer& layer = _layers[model->GetObject().Layer()];
        if (IsScenery(*model)) FoldPlace(layer.sceneryVersion, *model);
        if (IsMerged(*model)) {
            FoldPlace(layer.mergeVersion, *model);
            // The tint is baked into the merged vertices, so a new one must build them again,
            // though the shadows stay as they were.
            Fold(layer.mergeVersion, model->tint);
            layer.toMerge.push_back(model);
        } else {
            layer.instances.push_back(Place(*model));
        }
    }
    for (auto& [index, layer] : _layers) AddMerged(layer);
}

void MeshCollector::AddMerged(Layer& layer) {
    // Builds only when the hash has changed. When the last model to merge goes, the hash falls
    // back to 0, which is a change too, and the empty result frees the old mesh.
    if (std::exchange(layer.mergedVersion, layer.mergeVersion) != layer.mergeVersion) {
        Mesh merged;
        for (const Model* model : layer.toMerge) Append(merged, *model);
        layer.merged = merged.vertices.empty() ? nullptr : std::make_unique<GpuMesh>(MeshLayout(merged));
        if (layer.merged) ++_madeThisFrame;
    }
    if (!layer.merged) return;
    layer.instances.push_back(
        {.mesh = layer.merged.get(), .poses = {Mat4(1)}, .bounds = layer.merged->bounds, .isScenery = true});
}

void MeshCollector::Prepare() {
    if (std::exchange(_gatheredFrame, _frame) != _frame) Gather();
}

void MeshCollector::Fill(LayerMask layers, DrawList& list) {
    Prepare();
    for (const auto& [index, layer] : _layers) {
        if (!layers.Contains(index)) continue;
        list.meshes.insert(list.meshes.end(), layer.instances.begin(), layer.instances.end());
        list.sceneryVersion ^= layer.sceneryVersion;
    }
}

MeshInstance MeshCollector::AtRest(const std::shared_ptr<const Mesh>& mesh) {
    Uploaded& uploaded = _uploaded[mesh.get()];
    if (!uploaded.mesh) {
        uploaded.source = mesh;
        // Taking the layout waits for the worker and leaves the future invalid. A mesh that
        // BeginFrame never met has none and is laid out on this thread.
        uploaded.mesh = std::make_unique<GpuMesh>(uploaded.layout.valid() ? uploaded.layout.get() : MeshLayout(*mesh));
        ++_madeThisFrame;
    }
    uploaded.lastUse = _frame;
    return {.mesh = uploaded.mesh.get(), .poses = {Mat4(1)}, .bounds = uploaded.mesh->bounds};
}

MeshInstance MeshCollector::Place(const Model& model) {
    MeshInstance instance = AtRest(model.GetMesh());
    model.PoseBones(instance.poses);
    instance.bounds = {};
    for (std::size_t bone = 0; bone < instance.poses.size(); ++bone) {
        const MeshBounds& carried =
            instance.poses.size() == 1 ? instance.mesh->bounds : instance.mesh->boneBounds[bone];
        // A bone that carries nothing has no box to place, and must not stretch the joined one.
        if (carried.IsEmpty()) continue;
        const MeshBounds placed = Transformed(carried, instance.poses[bone]);
        instance.bounds.Add(placed.min);
        instance.bounds.Add(placed.max);
    }
    instance.tint = model.tint;
    instance.morph = model.blendShapeWeight / FullBlendShape;
    instance.fillRate = Clamp01(model.FillRate());
    instance.castsShadow = model.castsShadow;
    instance.isScenery = IsScenery(model);
    if (const OutlineEffect* outline = FindOutline(model)) {
        instance.outlineColor = outline->color;
        instance.outlineWidth = outline->width / ScreenSize.y;
    }
    return instance;
}

}  // namespace platform
