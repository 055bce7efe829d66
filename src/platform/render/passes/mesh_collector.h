#pragma once

#include <future>
#include <map>
#include <memory>

#include "platform/render/passes/draw_list.h"
#include "platform/scene/layers.h"

namespace platform {

class Model;

/// Turns the enabled models into instances. Keeps their meshes on the device while they are in use, and the small
/// static ones of each layer merged into one.
class MeshCollector {
public:
    /// Once a frame. Has the meshes that are new laid out on other threads, and drops those long unused.
    void BeginFrame(bool isInHaste);
    /// Waits for the meshes that it needs; in haste, a new landscape is left out for the first few frames of loading.
    void Fill(LayerMask layers, DrawList& list);
    /// Does what Fill would, for a frame in which a page covers the world: the meshes then come onto the device, and
    /// the small static ones are merged, before the world shows rather than in its first frame.
    void Prepare();
    /// The meshes put on the device since BeginFrame.
    int MadeThisFrame() const { return _madeThisFrame; }
    /// An instance of the mesh at the origin.
    MeshInstance AtRest(const std::shared_ptr<const Mesh>& mesh);
    /// Once a frame, drawn or not. Lets go at once a mesh that the library has let go, and a landscape soon after no
    /// model shows it: between missions it is the largest thing on the device, and frames may be drawn too seldom for
    /// `BeginFrame` to notice.
    void LetIdleLandscapesGo();

private:
    struct Uploaded {
        /// Weak, so that the library can drop one environment before it builds the next.
        std::weak_ptr<const Mesh> source;
        std::future<MeshLayout> layout;
        std::unique_ptr<GpuMesh> mesh;
        std::int64_t lastUse = 0, dueFrame = 0;
        bool isLandscape = false;
        /// The last frame, drawn or not, on which a model showed it.
        std::int64_t lastShown = 0;
    };
    struct Layer {
        std::vector<MeshInstance> instances;
        std::vector<const Model*> toMerge;
        std::uint64_t sceneryVersion = 0, mergeVersion = 0, mergedVersion = 0;
        std::unique_ptr<GpuMesh> merged;
    };

    void Gather();
    bool MayComeLater(const Model& model);
    MeshInstance Place(const Model& model);
    void AddMerged(Layer& layer);

    std::map<const Mesh*, Uploaded> _uploaded;
    std::map<int, Layer> _layers;
    std::int64_t _frame = 0, _gatheredFrame = 0;
    int _madeThisFrame = 0;
};

}  // namespace platform
