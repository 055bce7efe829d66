/*
 * Loads a weapon's own model and, on request, a placeholder, both through LoadMesh. MeshLoads
 * keeps one handle for each model path, so loaders that share a path share the load. The two
 * models may arrive in either order, so the completion methods check what is already shown before
 * they add or remove a mesh.
 */
#include "combat/weapons/async_mesh_loader.h"

#include "platform/model/model_library.h"
#include "platform/render/model.h"

namespace game::weapons {

REGISTER_COMPONENT(AsyncMeshLoader);

namespace {

constexpr float PlaceholderDelay = 1;

/// One load for each model, however many weapon objects show it.
class MeshLoads final : public Module {
public:
    // Adds no entry, so asking for the progress of a model does not start its load.
    LoadHandle Find(const std::string& model) const {
        const auto found = _loads.find(model);
        return found == _loads.end() ? LoadHandle() : found->second;
    }

    LoadHandle Begin(const std::string& model) {
        // A new path gets an empty handle here, and the Failed test covers that as well as an
        // earlier load that failed: both begin a load. One that is under way or has succeeded is
        // returned as it is.
        LoadHandle& load = _loads[model];
        if (load.Status() == LoadStatus::Failed) {
            load = Use<Loads>().Begin("models/" + model,
                                      [model] { return Loads::Result{Use<ModelLibrary>().Get(model) != nullptr}; });
        }
        return load;
    }

private:
    std::map<std::string, LoadHandle> _loads;
};

}  // namespace

void AsyncMeshLoader::Describe(Fields& fields) {
    fields.Require("assetRef", assetRef);
    fields.Add("loadDefaultAsset", loadDefaultAsset);
    fields.Add("defaultAssetRef", defaultAssetRef);
}

void AsyncMeshLoader::Check() const {
    Use<ModelLibrary>().Get(assetRef);
    if (loadDefaultAsset) Use<ModelLibrary>().Get(defaultAssetRef);
}

void AsyncMeshLoader::OnStart() {
    Load({this, &AsyncMeshLoader::LoadCompleted});
}

void AsyncMeshLoader::Load(Callback<> onLoaded) {
    StartRoutine(LoadMesh(assetRef, std::move(onLoaded)));
}

void AsyncMeshLoader::LoadDefaultAsset() {
    if (!loadDefaultAsset) return;
    DelayedCall(this, PlaceholderDelay, [this] {
        // Tested when the delay ends, not when it is asked for, so a model that came in the
        // meantime spares the placeholder's load.
        if (!_originalMesh) StartRoutine(LoadMesh(defaultAssetRef, {this, &AsyncMeshLoader::LoadDefaultCompleted}));
    }).RealTime();
}

void AsyncMeshLoader::Preload() const {
    Use<MeshLoads>().Begin(assetRef);
}

float AsyncMeshLoader::LoadingPercent() const {
    const LoadHandle load = Use<MeshLoads>().Find(assetRef);
    if (!load.IsValid()) return 0;
    return load.IsDone() ? 1 : load.Progress();
}

// The path is taken by value because the routine may be suspended, and a reference could outlive
// its string.
Routine AsyncMeshLoader::LoadMesh(std::string model, Callback<> onLoaded) {
    const LoadHandle load = Use<MeshLoads>().Begin(model);
    // A finished load is not awaited, so its callback runs without losing a frame.
    if (!load.IsDone()) co_await load;
    if (load.Status() == LoadStatus::Succeeded) onLoaded();
}

void AsyncMeshLoader::LoadCompleted() {
    if (_defaultMesh) _defaultMesh->Destroy();
    _originalMesh = ShowModel(assetRef);
}

void AsyncMeshLoader::LoadDefaultCompleted() {
    // The weapon's own model may have come while the placeholder was loading, and a second request
    // must not add a second placeholder.
    if (!_originalMesh && !_defaultMesh) _defaultMesh = ShowModel(defaultAssetRef);
}

Object* AsyncMeshLoader::ShowModel(const std::string& model) {
    Object* mesh = Object::Create("Mesh", &GetObject());
    mesh->Add<Model>([&](Model& shown) { shown.SetModel(model); });
    return mesh;
}

}  // namespace game::weapons
